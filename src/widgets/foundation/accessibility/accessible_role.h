#pragma once

#include <QAccessible>

class QWidget;

namespace kestrio {

// Gives a widget that draws itself the role a screen reader announces for it (a button,
// a tab, a tab list, a link, a check box, a radio button) where Qt would only see a plain
// widget or a label. A button, a tab or a link answers the press action, a check box the
// toggle action, as the Space key does; a tab tells whether it is selected, a check box or
// a radio button whether it is checked, by the "selected" property. Call it before the
// widget is first asked for its accessible.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace kestrio
