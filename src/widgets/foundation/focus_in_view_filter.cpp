/*
 * One application-wide filter: on each widget focus-in that comes from Tab, Shift+Tab or a
 * shortcut, it scrolls the widget into view.
 */
#include "widgets/foundation/focus_in_view_filter.h"

#include "widgets/foundation/focus_in_view.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

namespace kestrio {

FocusInViewFilter::FocusInViewFilter(QObject *parent)
    : QObject(parent)
{
}

void FocusInViewFilter::install(QCoreApplication &app)
{
    if (app.findChild<FocusInViewFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new FocusInViewFilter(&app));
}

bool FocusInViewFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()
        && movedByKeyboard(static_cast<QFocusEvent *>(event)->reason()))
        scrollIntoView(static_cast<QWidget *>(watched));
    // Never consumes the event, so the focus change still reaches the widget.
    return false;
}

} // namespace kestrio
