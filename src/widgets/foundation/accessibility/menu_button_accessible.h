#pragma once

#include "widgets/foundation/accessibility/role_accessible.h"

class QMenu;

namespace kestrio {

// A button that opens a pop-up menu of its own (a QMenu made with the button as its
// parent). Qt places an opened menu, a window of its own, under the application, which
// does not list it; a reader that is told of its entries finds them nowhere. Here the
// opened menu is the button's last child (PopupMenuAccessible).
class MenuButtonAccessible : public RoleAccessible {
public:
    // The dynamic property that marks such a button.
    static constexpr const char *kProperty = "kestrioOpensMenu";

    // Marks a button that opens a menu.
    static void mark(QWidget *button);
    // The menu `button` has open, or nullptr.
    [[nodiscard]] static QMenu *openMenuOf(const QWidget *button);

    explicit MenuButtonAccessible(QWidget *button);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

} // namespace kestrio
