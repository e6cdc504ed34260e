#include "widgets/controls/drop_down.h"

#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/combo_box_accessible.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace kestrio {

DropDown::DropDown(QWidget *parent)
    : QComboBox(parent)
{
    // Named by its label for a screen reader wherever it is placed.
    installAccessibleFactory();
    // QComboBox takes the focus by the wheel by default.
    setFocusPolicy(Qt::StrongFocus);
    // A key that changes the value of the closed drop-down (Down, Up, a first letter) changes
    // it where the reader would not hear of it; the opened list tells of its entries itself.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        // The description is the value shown: a reader that keeps it asks again.
        TellReader::descriptionChanged(this);
        if (hasFocus() && !view()->isVisible())
            ComboBoxAccessible::tellShownEntry(this);
    });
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
