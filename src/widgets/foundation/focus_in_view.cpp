#include "widgets/foundation/focus_in_view.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace kestrio {

void scrollIntoView(QWidget *widget)
{
    for (QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(around);
        if (area && area->widget() && area->widget()->isAncestorOf(widget))
            area->ensureWidgetVisible(widget);
    }
}

namespace {

// The window's own record, so that an inactive window counts too.
bool holdsKeys(const QWidget *control)
{
    return control->window()->focusWidget() == control;
}

} // namespace

void giveFocusInView(QWidget *control, Qt::FocusReason reason)
{
    if (control == nullptr)
        return;
    control->setFocus(reason);
    if (!holdsKeys(control))
        return;
    scrollIntoView(control);
    QTimer::singleShot(0, control, [control = QPointer<QWidget>(control)] {
        if (control && holdsKeys(control))
            scrollIntoView(control);
    });
}

} // namespace kestrio
