#pragma once

namespace kestrio {

// Installs, once, the factory of the accessibles that this program gives its own widgets:
// widgets with a role of their own (setAccessibleRole), lists of painted rows
// (PaintedRows) and drop-downs.
void installAccessibleFactory();

} // namespace kestrio
