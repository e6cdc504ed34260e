/*
 * Resolves a requested locale name to one of the catalogues listed in catalogueLocaleNames and
 * registers it with MessageLookupPlatform. initializeMessages checks the name against the list
 * through Intl::verifiedLocale, installs the registry and hands over _findGeneratedMessagesFor as
 * the finder. The finder runs the same search again, but its test actually creates the catalogue
 * through _findExact. Created catalogues are owned by a process-wide map keyed by name. Each is
 * therefore read at most once, and the pointers given to the registry stay valid while the map
 * holds them.
 */
#include "intl/catalogue_loader.h"

#include "intl/intl.h"
#include "intl/message_lookup_platform.h"

#include <QDebug>

#include <exception>
#include <map>
#include <memory>

namespace kestrio {

namespace {

// Owns every catalogue created so far; a function-local static, so it is built on first use.
std::map<QString, std::unique_ptr<const MessageLookup>> &catalogues()
{
    static std::map<QString, std::unique_ptr<const MessageLookup>> created;
    return created;
}

} // namespace

const QStringList &catalogueLocaleNames()
{
    static const QStringList names{
        QStringLiteral("bg"),      QStringLiteral("bs"),    QStringLiteral("cs"),    QStringLiteral("de_AT"),
        QStringLiteral("de_CH"),   QStringLiteral("de_DE"), QStringLiteral("en"),    QStringLiteral("es"),
        QStringLiteral("fr_BE"),   QStringLiteral("fr_CH"), QStringLiteral("fr_FR"), QStringLiteral("hr"),
        QStringLiteral("hu"),      QStringLiteral("nl_BE"), QStringLiteral("nl_NL"), QStringLiteral("pl"),
        QStringLiteral("pt"),      QStringLiteral("ro"),    QStringLiteral("sk"),    QStringLiteral("sl_SI"),
        QStringLiteral("sr_Cyrl"), QStringLiteral("sr_RS"),
    };
    return names;
}

bool initializeMessages(const QString &localeName)
{
    // Every catalogue is compiled into the program: a name is available when the
    // table holds it, and nothing needs loading before it is registered.
    const auto available = Intl::verifiedLocale(
        localeName, [](const QString &name) { return catalogueLocaleNames().contains(name); },
        [](const QString &) { return std::optional<QString>(); });
    // The failure callback returns none, so an unknown name returns false before anything is
    // installed. Example: "de-at" fails as written, but its canonical form "de_AT" is listed and
    // is accepted.
    if (!available)
        return false;
    // Must come first: addLocale ignores every call while no registry exists.
    MessageLookupPlatform::installCompositeLookup();
    // Registration uses the verified form, such as "de_AT" for a request of "de-at".
    MessageLookupPlatform::addLocale(*available, _findGeneratedMessagesFor);
    return true;
}

const MessageLookup *_findGeneratedMessagesFor(const QString &locale)
{
    // Unlike initializeMessages, the test here creates the catalogue. A listed name whose resource
    // cannot be read therefore counts as absent, and the next form is tried.
    const auto actual = Intl::verifiedLocale(locale, _messagesExistFor,
                                             [](const QString &) { return std::optional<QString>(); });
    // The verified form passed the test only because _findExact returned a catalogue, so this
    // second call returns the cached pointer.
    return actual ? _findExact(*actual) : nullptr;
}

bool _messagesExistFor(const QString &locale)
{
    // Any exception from creating the catalogue counts as no catalogue, so the search in
    // verifiedLocale moves on to the next form instead of unwinding.
    try {
        return _findExact(locale) != nullptr;
    } catch (...) {
        return false;
    }
}

const MessageLookup *_findExact(const QString &localeName)
{
    for (const QString &name : catalogueLocaleNames()) {
        if (name != localeName)
            continue;
        // operator[] inserts an empty entry on the first request. It is filled in below or stays
        // empty after a failed read, so a later request tries again.
        auto &created = catalogues()[name];
        if (!created) {
            try {
                created = MessageLookup::fromResource(name);
            } catch (const std::exception &error) {
                // The text names the locale and the cause, as MessageLookup builds it.
                qWarning().noquote() << error.what();
                return nullptr;
            }
        }
        return created.get();
    }
    // A name that is not in the list never touches the map.
    return nullptr;
}

} // namespace kestrio
