#pragma once

#include <Qt>

class QWidget;

namespace kestrio {

// Gives the control the keys and scrolls every scroll area around it until it shows, as a
// Tab press does: a control the program hands the keys to is where the user can see it.
// Again once the page has been laid out, should it still have them: a page rebuilt as it
// takes the keys places its controls only then.
void giveFocusInView(QWidget *control, Qt::FocusReason reason = Qt::OtherFocusReason);

// Scrolls every scroll area around the widget, innermost first, until the widget shows.
void scrollIntoView(QWidget *widget);

} // namespace kestrio
