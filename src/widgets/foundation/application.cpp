#include "widgets/foundation/application.h"

#include "l10n/locale_change_watcher.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/focus_in_view_filter.h"
#include "widgets/foundation/keys_handover.h"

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
    // A widget deleted with the keys would leave a screen reader on it, dead; whoever
    // replaced it did not take them: they go on along the chain first.
    if (type == QEvent::DeferredDelete && receiver && receiver->isWidgetType())
        KeysHandover::passOn(static_cast<QWidget *>(receiver));
    return QApplication::notify(receiver, event);
}

} // namespace kestrio
