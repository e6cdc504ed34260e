#include "widgets/controls/drop_down.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace kestrio {

DropDown::DropDown(QWidget *parent)
    : QComboBox(parent)
{
    // QComboBox takes the focus by the wheel by default.
    setFocusPolicy(Qt::StrongFocus);
}

void DropDown::wheelEvent(QWheelEvent *event)
{
    // Ignored, the event goes on to the parents: the enclosing scroll area scrolls.
    event->ignore();
}

void DropDown::drawListedTextsAligned()
{
    view()->setItemDelegate(new QStyledItemDelegate(view()));
}

} // namespace kestrio
