/*
 * Holds the process-wide registry from locale name to catalogue and answers look-ups for the
 * current locale. The registry stays absent until installCompositeLookup creates it. Until then
 * addLocale does nothing, and every look-up returns the caller's default or none. addLocale stores
 * the finder's catalogue under both the given and the canonical name. currentCatalogue matches the
 * current locale against the stored names through Intl::verifiedLocale.
 */
#include "intl/message_lookup_platform.h"

#include "intl/intl.h"

#include <QHash>

namespace kestrio {

namespace {

// Catalogues live until the process ends and are owned by the loader, so the
// registry only points at them.
std::optional<QHash<QString, const MessageLookup *>> &registry()
{
    // An empty optional is the placeholder state; an engaged but empty hash means installed with
    // nothing registered yet.
    static std::optional<QHash<QString, const MessageLookup *>> composite;
    return composite;
}

} // namespace

void MessageLookupPlatform::installCompositeLookup()
{
    if (!registry())
        registry().emplace();
}

bool MessageLookupPlatform::isCompositeInstalled()
{
    return registry().has_value();
}

QStringList MessageLookupPlatform::registeredLocales()
{
    if (!registry())
        return {};
    QStringList names = registry()->keys();
    names.sort();
    return names;
}

void MessageLookupPlatform::addLocale(const QString &localeName, const Finder &finder)
{
    auto &entries = registry();
    // A name already present keeps its first catalogue, even if the finder would now return
    // another.
    if (!entries || entries->contains(localeName))
        return;
    const QString canonical = Intl::canonicalizedLocale(localeName);
    const MessageLookup *catalogue = finder(canonical);
    if (!catalogue)
        return;
    entries->insert(localeName, catalogue);
    // Both keys point at the same catalogue. When the name is already canonical, this insert only
    // overwrites the first one.
    entries->insert(canonical, catalogue);
}

const MessageLookup *MessageLookupPlatform::currentCatalogue()
{
    const auto &entries = registry();
    if (!entries)
        return nullptr;
    // If no form matches, the unchanged current locale comes back, and value() of a missing key
    // gives nullptr.
    const auto name = Intl::verifiedLocale(
        std::nullopt, [&](const QString &candidate) { return entries->contains(candidate); },
        [](const QString &unchanged) { return std::optional<QString>(unchanged); });
    return name ? entries->value(*name) : nullptr;
}

QString MessageLookupPlatform::lookupMessage(const QString &defaultText, const QString &key)
{
    const MessageLookup *catalogue = currentCatalogue();
    if (!catalogue)
        return defaultText;
    // An empty key means the default text itself is used as the key.
    const CatalogueMessage *message = catalogue->message(key.isEmpty() ? defaultText : key);
    // A plural message stored under the key is not used as a fixed text; the default comes back
    // instead.
    if (!message || message->isPlural())
        return defaultText;
    return message->text();
}

std::optional<QString> MessageLookupPlatform::lookupPlural(const QString &key, qint64 count)
{
    const MessageLookup *catalogue = currentCatalogue();
    if (!catalogue)
        return std::nullopt;
    const CatalogueMessage *message = catalogue->message(key);
    if (!message || !message->isPlural())
        return std::nullopt;
    // The plural rule uses the current locale name, which may differ from the registered name,
    // e.g. "de-AT" against "de_AT".
    return message->plural(count, Intl::currentLocale());
}

} // namespace kestrio
