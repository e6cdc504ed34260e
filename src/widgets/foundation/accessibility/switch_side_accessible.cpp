/*
 * Serves a widget whose parent is a marked two-sided button, as a radio button whose checked state
 * comes from "selected". Its focus follows the button's: focusable when the button takes the keys,
 * and focused when it is on and the button has them. It names the button as its label.
 */
#include "widgets/foundation/accessibility/switch_side_accessible.h"

#include "widgets/foundation/accessibility/switch_accessible.h"

#include <QWidget>

namespace kestrio {

bool SwitchSideAccessible::serves(const QWidget *widget)
{
    const QWidget *button = widget->parentWidget();
    // Only the parent's property is checked, so any child widget of a marked button is served.
    return button && button->property(SwitchAccessible::kProperty).toBool();
}

SwitchSideAccessible::SwitchSideAccessible(QWidget *side)
    : RoleAccessible(side, QAccessible::RadioButton)
{
}

QAccessible::State SwitchSideAccessible::state() const
{
    QAccessible::State state = RoleAccessible::state();
    const QWidget *button = widget()->parentWidget();
    state.focusable = button->focusPolicy() != Qt::NoFocus;
    // The side itself never needs the keys: with the button focused, the checked side is focused
    // and the other is not.
    state.focused = state.checked && button->hasFocus();
    return state;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
SwitchSideAccessible::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found = RoleAccessible::relations(match);
    // AllRelations, the default, includes Label.
    if (match & QAccessible::Label) {
        if (QAccessibleInterface *button = QAccessible::queryAccessibleInterface(widget()->parentWidget()))
            found.append({button, QAccessible::Label});
    }
    return found;
}

} // namespace kestrio
