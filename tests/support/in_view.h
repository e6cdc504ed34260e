#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QWidget>

namespace kestrio::test {

// Whether the whole of the widget shows: within the visible part of every scroll area
// around it, and within its window.
inline bool isInView(const QWidget *widget)
{
    QWidget *window = widget->window();
    const QRect own(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(around)) {
            const QWidget *view = area->viewport();
            if (!QRect(view->mapTo(window, QPoint(0, 0)), view->size()).contains(own))
                return false;
        }
    }
    return window->rect().contains(own);
}

} // namespace kestrio::test
