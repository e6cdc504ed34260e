#include "widgets/foundation/application.h"

#include "l10n/locale_change_watcher.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/focus_in_view_filter.h"

#include <QKeyEvent>

namespace kestrio {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void Application::setUp()
{
    if (m_setUp)
        return;
    m_setUp = true;
    applyBaseTheme(*this);
    FocusInViewFilter::install(*this);
    LocaleChangeWatcher::install(*this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        && receiver && m_keys.holdsBack(receiver, static_cast<QKeyEvent *>(event)))
        return true;
    return QApplication::notify(receiver, event);
}

} // namespace kestrio
