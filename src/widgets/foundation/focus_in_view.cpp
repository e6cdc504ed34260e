#include "widgets/foundation/focus_in_view.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace kestrio {

namespace {

// Room left beside a control scrolled into view, as much as a scroll area of Qt leaves:
// the control does not end flush with the edge, and what comes next shows.
constexpr int kRoom = 50;

// Moves the bar until the stretch [from, from + length) of the content lies within the
// stretch the view shows, [shown, shown + size). A stretch longer than the view shows
// its start.
void bringIntoView(QScrollBar *bar, int shown, int size, int from, int length)
{
    if (from >= shown && from + length <= shown + size)
        return;
    const int room = std::clamp((size - length) / 2, 0, kRoom);
    const int start = from < shown || length > size ? from - room : from + length + room - size;
    bar->setValue(bar->value() + start - shown);
}

// The window's own record, so that an inactive window counts too.
bool holdsKeys(const QWidget *control)
{
    return control->window()->focusWidget() == control;
}

// The scroll area shows the whole widget.
void showIn(QScrollArea *area, QWidget *widget)
{
    QWidget *content = area->widget();
    if (!content || !content->isAncestorOf(widget))
        return;
    const QRect own(widget->mapTo(content, QPoint(0, 0)), widget->size());
    const QRect shown(-content->pos(), area->viewport()->size());
    bringIntoView(area->horizontalScrollBar(), shown.left(), shown.width(), own.left(), own.width());
    bringIntoView(area->verticalScrollBar(), shown.top(), shown.height(), own.top(), own.height());
}

// The view shows a widget that a row holds (an index widget, an editor): its row first,
// as rows out of view may not be laid out, then the widget itself.
void showIn(QAbstractItemView *view, QWidget *widget)
{
    QWidget *rows = view->viewport();
    if (!rows->isAncestorOf(widget))
        return;
    QWidget *rowWidget = widget;
    while (rowWidget->parentWidget() != rows)
        rowWidget = rowWidget->parentWidget();
    view->scrollTo(view->indexAt(rowWidget->geometry().center()));
    if (view->verticalScrollMode() != QAbstractItemView::ScrollPerPixel)
        return;
    const QRect own(widget->mapTo(rows, QPoint(0, 0)), widget->size());
    bringIntoView(view->verticalScrollBar(), 0, rows->height(), own.top(), own.height());
}

} // namespace

void scrollIntoView(QWidget *widget)
{
    for (QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(around))
            showIn(area, widget);
        else if (auto *view = qobject_cast<QAbstractItemView *>(around))
            showIn(view, widget);
    }
}

bool movedByKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason;
}

bool bringsFocusIntoView(Qt::FocusReason reason)
{
    return movedByKeyboard(reason) || reason == Qt::OtherFocusReason;
}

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
