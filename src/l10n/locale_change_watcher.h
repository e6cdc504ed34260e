#pragma once

#include "l10n/app_locale.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace kestrio {

// Loads the supported locale that the user's preferred languages resolve to,
// and loads again when the system's languages change to another one.
class LocaleChangeWatcher : public QObject {
    Q_OBJECT

public:
    using PreferredLanguages = std::function<QStringList()>;

    // The system's preferred languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static QStringList systemPreferredLanguages();

    // Resolves and loads the locale before the first window, then watches the
    // application for locale changes. Owned by the application.
    static LocaleChangeWatcher *install(QCoreApplication &application,
                                        PreferredLanguages preferredLanguages = systemPreferredLanguages);

    explicit LocaleChangeWatcher(PreferredLanguages preferredLanguages, QObject *parent = nullptr);

    // Resolves the preferred languages and loads the result when it differs
    // from the locale loaded last (always on the first call).
    AppLocale reload();
    AppLocale loadedLocale() const { return m_loaded; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PreferredLanguages m_preferredLanguages;
    AppLocale m_loaded;
    bool m_hasLoaded = false;
};

} // namespace kestrio
