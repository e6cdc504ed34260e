#pragma once

#include <Qt>

class QWidget;

namespace kestrio {

// Gives the control the keys and scrolls every scroll area around it until it shows, as a
// Tab press does: a control the program hands the keys to is where the user can see it.
// Again once the page has been laid out, should it still have them: a page rebuilt as it
// takes the keys places its controls only then.
void giveFocusInView(QWidget *control, Qt::FocusReason reason = Qt::OtherFocusReason);

// Scrolls every scroll area around the widget, innermost first, until the whole widget
// shows (its focus ring included): scroll areas, and item views whose rows hold widgets.
// A scroll area of Qt would show only a text field's cursor, and leave the field's top
// edge under whatever lies above the area.
void scrollIntoView(QWidget *widget);

// Whether the keys arrived from the keyboard: Tab, Shift+Tab or a shortcut.
[[nodiscard]] bool movedByKeyboard(Qt::FocusReason reason);

// Whether the keys arriving so are brought into view: moved from the keyboard, or handed
// on by the program (giveFocusInView). The window's activation, a closed pop-up or menu
// and a click leave every scroll where the user put it.
[[nodiscard]] bool bringsFocusIntoView(Qt::FocusReason reason);

} // namespace kestrio
