#pragma once

namespace kestrio {

// Installs, once, the factory of the accessibles that this program gives its own widgets:
// widgets with a role of their own (setAccessibleRole), lists of painted rows
// (PaintedRows) and the widgets placed in their rows, drop-downs, buttons of two sides
// (SwitchAccessible), buttons that open a menu and their menus (MenuButtonAccessible), the
// viewports of scroll areas (ViewportAccessible) and the windows (WindowAccessible).
void installAccessibleFactory();

} // namespace kestrio
