#pragma once

#include "widgets/foundation/accessibility/role_accessible.h"

namespace kestrio {

// A side of a button of two sides (SwitchAccessible): a radio button of its label, checked
// while it is on (the "selected" property), labelled by the button, so that a reader that
// comes to the side names the button first. While the button has the keys, the side that
// is on reports them.
class SwitchSideAccessible : public RoleAccessible {
public:
    // Whether `widget` is a side of a button of two sides.
    [[nodiscard]] static bool serves(const QWidget *widget);

    explicit SwitchSideAccessible(QWidget *side);

    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
};

} // namespace kestrio
