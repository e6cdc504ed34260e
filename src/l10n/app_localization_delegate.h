#pragma once

#include "l10n/app_locale.h"
#include "l10n/s.h"

#include <QList>

namespace kestrio {

// Which locales the application supports, and loading one of them.
class AppLocalizationDelegate {
public:
    // In the order the application declares them; the first is the fall-back.
    static const QList<AppLocale> &supportedLocales();

    // True for every locale whose language is one of the supported languages,
    // whatever its country or script.
    bool isSupported(const AppLocale &locale) const;
    S load(const AppLocale &locale) const;
    bool shouldReload(const AppLocalizationDelegate &old) const;
};

} // namespace kestrio
