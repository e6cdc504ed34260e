#pragma once

class QEvent;

namespace kestrio {

// Whether the event is one of the desktop's back gestures: Escape (or the Back key)
// without modifiers, Alt+Left, or a press of the mouse's Back button.
bool isBackRequest(const QEvent *event);

} // namespace kestrio
