/*
 * Builds a Tab chain in reading order. For each widget, the children managed by its layout come
 * first, with nested layouts flattened in their order. Then come the remaining children, sorted by
 * position. `collect` walks that order depth first, taking each widget that accepts Tab and has no
 * focus proxy. It takes the widget before its children. `setTabOrderInReadingOrder` then links
 * each collected control to the next.
 */
#include "widgets/foundation/reading_tab_order.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace kestrio {

namespace {

void widgetsOfLayout(QLayout *layout, QList<QWidget *> &out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget())
            out.append(w);
        else if (QLayout *inner = item->layout())
            widgetsOfLayout(inner, out);
    }
}

QList<QWidget *> childrenInReadingOrder(QWidget *parent)
{
    QList<QWidget *> laidOut;
    if (QLayout *layout = parent->layout())
        widgetsOfLayout(layout, laidOut);
    QList<QWidget *> free;
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Child windows such as dialogs are left out of the order.
        if (w && !w->isWindow() && !laidOut.contains(w))
            free.append(w);
    }
    // The sort is stable, so children at the same position keep their order among the parent's
    // children.
    std::stable_sort(free.begin(), free.end(), [](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->pos();
        const QPoint pb = b->pos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return laidOut + free;
}

void collect(QWidget *widget, QList<QWidget *> &out)
{
    // A widget that hands its focus to another is reached through that one.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->focusProxy() == nullptr)
        out.append(widget);
    // Children are visited whether or not the widget itself was taken.
    for (QWidget *child : childrenInReadingOrder(widget))
        collect(child, out);
}

} // namespace

void setTabOrderInReadingOrder(QWidget *root)
{
    if (root == nullptr)
        return;
    QList<QWidget *> controls;
    for (QWidget *child : childrenInReadingOrder(root))
        collect(child, controls);
    // With fewer than two controls nothing is linked.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

} // namespace kestrio
