#pragma once

class QAccessibleInterface;

namespace kestrio {

// Tells a screen reader that `iface` opened or closed what it opens: its state now says
// which. Qt's AT-SPI bridge (6.4) passes no change of "expanded" on, and a reader keeps
// the state it last heard of; the change then goes to the accessibility bus here, from
// the bridge's own connection, as a later bridge sends it.
void tellExpandedChange(QAccessibleInterface *iface);

} // namespace kestrio
