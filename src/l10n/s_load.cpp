#include "l10n/s.h"

#include "intl/catalogue_loader.h"
#include "intl/intl.h"
#include "l10n/locale_notifier.h"

namespace kestrio {

S S::load(const AppLocale &locale)
{
    return load(locale.name());
}

S S::load(const QString &localeName)
{
    const QString name = Intl::canonicalizedLocale(localeName);
    initializeMessages(name);
    // Made current whatever the answer: a refused name gives the English texts.
    Intl::setCurrentLocale(name);
    Q_EMIT LocaleNotifier::instance().localeChanged();
    return S();
}

} // namespace kestrio
