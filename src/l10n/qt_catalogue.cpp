#include "l10n/qt_catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kestrio {

bool QtCatalogue::load(const QString &localeName)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    // One at a time, owned by the application; installing or removing one tells every
    // widget of a language change, so the same locale again changes nothing.
    static QPointer<QTranslator> installed;
    static QString installedFor;
    if (installed && installed->parent() == application && installedFor == localeName)
        return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installedFor.clear();
    // Qt's texts are written in English, and its English catalogue ("qtbase_en") is empty:
    // looking it up and reading it would be work for nothing at every English start.
    if (QLocale(localeName).language() == QLocale::English)
        return false;
    auto *translator = new QTranslator(application);
    // The locale's own file where Qt has one ("qtbase_de"), else none: Qt tries the
    // locale's languages from the most specific on (de_AT, then de).
    if (!translator->load(QLocale(localeName), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    installedFor = localeName;
    return true;
}

} // namespace kestrio
