#include "widgets/controls/drop_down.h"

#include "widgets/foundation/repeated_activation.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace kestrio {

DropDown::DropDown(QWidget *parent)
    : QComboBox(parent)
{
    // QComboBox takes the focus by the wheel by default.
    setFocusPolicy(Qt::StrongFocus);
    // The list opened by a key press takes that key's repeats.
    dropRepeatedActivations(view()->window());
}

void DropDown::wheelEvent(QWheelEvent *event)
{
    // Ignored, the event goes on to the parents: the enclosing scroll area scrolls.
    event->ignore();
}

void DropDown::keyPressEvent(QKeyEvent *event)
{
    if (dropRepeatedActivation(event))
        return;
    QComboBox::keyPressEvent(event);
}

void DropDown::drawListedTextsAligned()
{
    view()->setItemDelegate(new QStyledItemDelegate(view()));
}

} // namespace kestrio
