#include "l10n/s.h"

#include "intl/catalogue_loader.h"
#include "intl/intl.h"
#include "l10n/locale_notifier.h"
#include "l10n/qt_catalogue.h"

namespace kestrio {

S S::load(const AppLocale &locale)
{
    return load(locale.name());
}

S S::load(const QString &localeName)
{
    const QString name = Intl::canonicalizedLocale(localeName);
    initializeMessages(name);
    // Qt's standard texts in the same language, before anyone is told to read the texts.
    QtCatalogue::load(name);
    // Made current whatever the answer: a refused name gives the English texts.
    Intl::setCurrentLocale(name);
    Q_EMIT LocaleNotifier::instance().localeChanged();
    return S();
}

} // namespace kestrio
