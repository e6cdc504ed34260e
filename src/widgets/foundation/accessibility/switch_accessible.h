#pragma once

#include "widgets/foundation/accessibility/role_accessible.h"

namespace kestrio {

// A button of two sides, one of them on, that a press turns the other way (CARD | LIST,
// REORDER | REQUEST): named by both sides. Its sides are its children, radio buttons that
// say which is on (SwitchSideAccessible). While the button has the keys, the side that is
// on is its focus child and reports the keys: a reader is told of that side after the
// button as it comes to it, and of the other side as a press turns it on (tellSide). A
// reader does not speak a new name or description of the control it is on, and speaks no
// description that repeats the name.
class SwitchAccessible : public RoleAccessible {
public:
    // The dynamic property that marks such a button.
    static constexpr const char *kProperty = "kestrioSwitch";

    // Marks a button made of two sides.
    static void mark(QWidget *button);
    // Tells a reader of `side`, a side of `button` that is on, while the button has the keys.
    static void tellSide(QWidget *button, QWidget *side);

    explicit SwitchAccessible(QWidget *button);

    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

private:
    // The index of the side that is on among the children, or -1.
    [[nodiscard]] int sideOn() const;
};

} // namespace kestrio
