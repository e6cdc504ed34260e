/*
 * Keeps the process-wide current locale and rewrites locale names into other forms for matching.
 * verifiedLocale is the shared search: it tries the name, then its canonical and short forms, then
 * the same forms after swapping a deprecated language code, then the literal "fallback". It
 * returns the first form the caller's test accepts. The catalogue loader, the message registry and
 * the plural rules each pass their own test, so all three match names in the same order.
 */
#include "intl/intl.h"

#include <QStringList>

namespace kestrio {

namespace {

std::optional<QString> &currentLocaleSlot()
{
    static std::optional<QString> current;
    return current;
}

// Returns empty when no prefix matches, and verifiedLocale then skips the swapped forms. Example:
// "iw_IL" matches the iw pair and gives "he" + "_IL" = "he_IL".
QString swapDeprecatedLanguage(const QString &name)
{
    // Both directions: some tables are keyed by the old code.
    static const QList<std::pair<QString, QString>> swaps = {
        {QStringLiteral("he"), QStringLiteral("iw")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("id"), QStringLiteral("in")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("yi"), QStringLiteral("ji")}, {QStringLiteral("ji"), QStringLiteral("yi")},
        {QStringLiteral("nb"), QStringLiteral("no")}, {QStringLiteral("no"), QStringLiteral("nb")},
    };
    // Only the prefix match ignores case; the rest of the name is copied as given.
    const QString lower = name.toLower();
    for (const auto &[from, to] : swaps) {
        if (lower == from || lower.startsWith(from + u'_') || lower.startsWith(from + u'-'))
            return to + name.mid(from.size());
    }
    return {};
}

} // namespace

QString Intl::currentLocale()
{
    auto &current = currentLocaleSlot();
    // The first read before any set fixes the value at "en_US" for all later reads.
    if (!current)
        current = QStringLiteral("en_US");
    return *current;
}

void Intl::setCurrentLocale(const QString &name)
{
    currentLocaleSlot() = name;
}

QString Intl::canonicalizedLocale(const QString &name)
{
    if (name == u"C")
        return QStringLiteral("en_ISO");
    // Names shorter than five characters, such as "de" or "sr_C", come back unchanged.
    if (name.size() < 5)
        return name;
    int separator = -1;
    // Only a separator at index 2 or 3 is recognized, so "ast-es" becomes "ast_ES". A name with
    // its separator elsewhere is returned as written.
    if (name.at(2) == u'-' || name.at(2) == u'_')
        separator = 2;
    else if (name.at(3) == u'-' || name.at(3) == u'_')
        separator = 3;
    if (separator < 0)
        return name;
    QString region = name.mid(separator + 1);
    // Regions of up to three characters are uppercased; longer parts such as "Cyrl" keep their
    // case. The language part always keeps its case.
    if (region.size() < 4)
        region = region.toUpper();
    return name.left(separator) % u'_' % region;
}

QString Intl::shortLocale(const QString &name)
{
    if (name.size() >= 3 && (name.at(2) == u'-' || name.at(2) == u'_'))
        return name.left(2).toLower();
    if (name.size() >= 4 && (name.at(3) == u'-' || name.at(3) == u'_'))
        return name.left(3).toLower();
    if (name.size() == 2 || name.size() == 3)
        return name.toLower();
    // A name longer than three characters with no separator at index 2 or 3 comes back unchanged.
    return name;
}

std::optional<QString> Intl::verifiedLocale(const std::optional<QString> &name, const NameTest &test,
                                            const NameFailure &onFailure)
{
    // With no name, the current locale is used, and reading it may fix it at "en_US".
    const QString subject = name ? *name : currentLocale();
    if (test(subject))
        return subject;
    // The test is called on each form in order, including repeats, such as a name that already
    // equals its canonical form.
    QStringList forms{canonicalizedLocale(subject), shortLocale(subject)};
    if (const QString swapped = swapDeprecatedLanguage(subject); !swapped.isEmpty()) {
        forms << swapped << canonicalizedLocale(swapped) << shortLocale(swapped);
    }
    // Always tried last, so a table that holds this key accepts every name.
    forms << QStringLiteral("fallback");
    for (const QString &form : forms) {
        if (test(form))
            return form;
    }
    // onFailure receives the name as given, not any rewritten form.
    return onFailure(subject);
}

} // namespace kestrio
