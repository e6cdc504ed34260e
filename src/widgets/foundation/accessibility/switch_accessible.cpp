/*
 * Marks buttons of two sides and moves the report of the keys from the button to the side that is
 * on. sideOn looks through the children for a checked radio button. While the button has the keys,
 * state clears the button's focused flag and focusChild returns that side. tellSide lets the
 * button's code send a focus event for a side that a press has just turned on.
 */
#include "widgets/foundation/accessibility/switch_accessible.h"

#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QWidget>

namespace kestrio {

void SwitchAccessible::mark(QWidget *button)
{
    installAccessibleFactory();
    button->setProperty(kProperty, true);
}

void SwitchAccessible::tellSide(QWidget *button, QWidget *side)
{
    // Nothing is sent unless a reader listens and the button has the keys.
    if (!QAccessible::isActive() || !button->hasFocus())
        return;
    QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(button);
    // The side's index as the button's accessible counts it; -1 when either has no accessible or
    // the side is not its child.
    const int index = whole ? whole->indexOfChild(QAccessible::queryAccessibleInterface(side)) : -1;
    if (index < 0)
        return;
    TellReader::keysOn(button, index);
}

SwitchAccessible::SwitchAccessible(QWidget *button)
    : RoleAccessible(button, QAccessible::Button)
{
}

int SwitchAccessible::sideOn() const
{
    // The first checked radio button wins; children of other roles are skipped.
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface *side = child(index);
        if (side && side->role() == QAccessible::RadioButton && side->state().checked)
            return index;
    }
    return -1;
}

QAccessible::State SwitchAccessible::state() const
{
    QAccessible::State state = RoleAccessible::state();
    if (state.focused && sideOn() >= 0)
        state.focused = false;
    return state;
}

QAccessibleInterface *SwitchAccessible::focusChild() const
{
    // The side is returned only while the button itself has the keys; otherwise the base answers.
    if (widget()->hasFocus()) {
        if (const int side = sideOn(); side >= 0)
            return child(side);
    }
    return RoleAccessible::focusChild();
}

} // namespace kestrio
