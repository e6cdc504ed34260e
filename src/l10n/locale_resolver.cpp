/*
 * Chooses one supported locale for a list of preferred locales. Before matching, it indexes the
 * supported list by full key, by language and script, by language and country, by language, and by
 * country. Each preferred locale is then tried from its most exact match to its loosest.
 * resolveTags turns tags into locales and runs the same search against the application's list.
 */
#include "l10n/locale_resolver.h"

#include "l10n/app_localization_delegate.h"

#include <QHash>

namespace kestrio {

namespace {

// Absent parts are keyed apart from every real code.
QString part(const QString &code)
{
    return code.isEmpty() ? QStringLiteral("-") : code;
}

// "de" with country "AT" and no script gives "de_-_AT"; "sr" with script "Cyrl" and nothing else
// gives "sr_Cyrl_-".
QString fullKey(const AppLocale &locale)
{
    return locale.language % u'_' % part(locale.script) % u'_' % part(locale.country);
}

} // namespace

AppLocale LocaleResolver::resolve(const QList<AppLocale> &preferred, const QList<AppLocale> &supported)
{
    // With nothing supported, the answer is a default-constructed AppLocale.
    if (supported.isEmpty())
        return {};
    if (preferred.isEmpty())
        return supported.first();

    QHash<QString, AppLocale> all;
    QHash<QString, AppLocale> byLanguageAndScript;
    QHash<QString, AppLocale> byLanguageAndCountry;
    QHash<QString, AppLocale> byLanguage;
    QHash<QString, AppLocale> byCountry;
    for (const AppLocale &locale : supported) {
        all.insert(fullKey(locale), locale);
        // Apart from the full-key map, each map keeps the first supported locale for its key, so
        // the order of the supported list decides ties.
        if (!byLanguageAndScript.contains(locale.language % u'_' % part(locale.script)))
            byLanguageAndScript.insert(locale.language % u'_' % part(locale.script), locale);
        if (!byLanguageAndCountry.contains(locale.language % u'_' % part(locale.country)))
            byLanguageAndCountry.insert(locale.language % u'_' % part(locale.country), locale);
        if (!byLanguage.contains(locale.language))
            byLanguage.insert(locale.language, locale);
        if (!locale.country.isEmpty() && !byCountry.contains(locale.country))
            byCountry.insert(locale.country, locale);
    }

    std::optional<AppLocale> languageMatch;
    std::optional<AppLocale> countryMatch;
    // Example: supported [en, de_DE, de_AT] and preferred [de_CH, fr]. de_CH has no full or
    // language-and-country match, so de_DE is kept as the language match. fr then matches nothing
    // better, and de_DE is returned.
    for (const AppLocale &user : preferred) {
        if (const auto it = all.constFind(fullKey(user)); it != all.constEnd())
            return *it;
        if (!user.script.isEmpty()) {
            const auto it = byLanguageAndScript.constFind(user.language % u'_' % user.script);
            if (it != byLanguageAndScript.constEnd())
                return *it;
        }
        if (!user.country.isEmpty()) {
            const auto it = byLanguageAndCountry.constFind(user.language % u'_' % user.country);
            if (it != byLanguageAndCountry.constEnd())
                return *it;
        }
        // A held language match is returned only after the next preferred locale has had its full,
        // script and country tries.
        if (languageMatch)
            return *languageMatch;
        if (const auto it = byLanguage.constFind(user.language); it != byLanguage.constEnd())
            languageMatch = *it;
        if (!countryMatch && !user.country.isEmpty()) {
            if (const auto it = byCountry.constFind(user.country); it != byCountry.constEnd())
                countryMatch = *it;
        }
    }
    if (languageMatch)
        return *languageMatch;
    if (countryMatch)
        return *countryMatch;
    // This is reached only when no preferred locale shares a language or a country with any
    // supported one.
    return supported.first();
}

AppLocale LocaleResolver::resolveTags(const QStringList &preferredTags)
{
    QList<AppLocale> preferred;
    for (const QString &tag : preferredTags) {
        if (const auto locale = AppLocale::fromTag(tag))
            preferred.append(*locale);
    }
    return resolve(preferred, AppLocalizationDelegate::supportedLocales());
}

} // namespace kestrio
