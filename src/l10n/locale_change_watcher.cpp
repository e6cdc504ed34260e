/*
 * Resolves the user's preferred languages to a supported locale and loads its strings through
 * S::load. It resolves and loads again when the application receives a locale-change event.
 * install makes the watcher a child of the application and loads once before installing the event
 * filter. m_hasLoaded forces the first reload to load, whatever a default AppLocale compares equal
 * to.
 */
#include "l10n/locale_change_watcher.h"

#include "l10n/locale_resolver.h"
#include "l10n/s.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <utility>

namespace kestrio {

QStringList LocaleChangeWatcher::systemPreferredLanguages()
{
    return QLocale::system().uiLanguages();
}

LocaleChangeWatcher *LocaleChangeWatcher::install(QCoreApplication &application,
                                                  PreferredLanguages preferredLanguages)
{
    auto *watcher = new LocaleChangeWatcher(std::move(preferredLanguages), &application);
    watcher->reload();
    application.installEventFilter(watcher);
    return watcher;
}

LocaleChangeWatcher::LocaleChangeWatcher(PreferredLanguages preferredLanguages, QObject *parent)
    : QObject(parent)
    , m_preferredLanguages(std::move(preferredLanguages))
{
}

AppLocale LocaleChangeWatcher::reload()
{
    // The callback is called afresh each time, so a change in the system's languages is seen on
    // the next reload.
    const AppLocale resolved = LocaleResolver::resolveTags(m_preferredLanguages());
    // An unchanged result skips S::load, so repeated change events for the same locale cost only
    // the resolution.
    if (!m_hasLoaded || resolved != m_loaded) {
        S::load(resolved);
        m_loaded = resolved;
        m_hasLoaded = true;
    }
    return m_loaded;
}

bool LocaleChangeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // Every widget gets its own LocaleChange as well; the application's is the one.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        reload();
    // The event is passed on and never consumed, so other handlers still receive it.
    return QObject::eventFilter(watched, event);
}

} // namespace kestrio
