/*
 * Lists the locales the application ships and decides which requested locales it accepts. A locale
 * is judged by its language alone, after the same deprecated-code replacement that fromTag
 * applies. Loading is passed on to S::load. shouldReload always answers false, so a new delegate
 * never triggers a reload.
 */
#include "l10n/app_localization_delegate.h"

#include <algorithm>

namespace kestrio {

const QList<AppLocale> &AppLocalizationDelegate::supportedLocales()
{
    // Built once, on the first call, by an immediately invoked lambda.
    static const QList<AppLocale> locales = [] {
        const auto make = [](const char *language, const char *script = "", const char *country = "") {
            return AppLocale{QString::fromLatin1(language), QString::fromLatin1(script),
                             QString::fromLatin1(country)};
        };
        return QList<AppLocale>{
            make("en"),           make("bg"),           make("bs"),           make("cs"),
            make("de", "", "AT"), make("de", "", "CH"), make("de", "", "DE"), make("es"),
            make("fr", "", "BE"), make("fr", "", "CH"), make("fr", "", "FR"), make("hr"),
            make("hu"),           make("nl", "", "BE"), make("nl", "", "NL"), make("pl"),
            make("pt"),           make("ro"),           make("sk"),           make("sl", "", "SI"),
            make("sr", "Cyrl"),   make("sr", "", "RS"),
        };
    }();
    return locales;
}

bool AppLocalizationDelegate::isSupported(const AppLocale &locale) const
{
    // Compared after the replacement of deprecated codes that fromTag makes.
    const AppLocale normalized = AppLocale::fromTag(locale.language).value_or(locale);
    const auto &supported = supportedLocales();
    return std::any_of(supported.cbegin(), supported.cend(),
                       [&](const AppLocale &candidate) { return candidate.language == normalized.language; });
}

S AppLocalizationDelegate::load(const AppLocale &locale) const
{
    return S::load(locale);
}

bool AppLocalizationDelegate::shouldReload(const AppLocalizationDelegate &) const
{
    return false;
}

} // namespace kestrio
