#pragma once

#include <QAccessible>

class QWidget;

namespace kestrio {

// Gives a widget that draws itself the role a screen reader announces for it (a button,
// a tab, a tab list) where Qt would only see a plain widget. A button or a tab answers
// the press action as the Space key does; a tab tells whether it is selected by its
// "selected" property. Call it before the widget is first asked for its accessible.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace kestrio
