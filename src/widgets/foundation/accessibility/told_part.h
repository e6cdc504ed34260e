#pragma once

#include <QAccessible>

class QObject;
class QWidget;

namespace kestrio {

// A part of a control that a screen reader is told of when a key changes it while the
// control keeps the keys: the entry a closed drop-down now shows, the side of a switch now
// on. Qt tells a reader of such a change only by properties that the reader does not speak
// for a control it is on, so the reader is moved to the part, as it moves to the chosen
// entry of a drop-down where the toolkit reports the drop-down's selection. The part is
// then what the control reports as its focus child, until the keys leave the control or
// come back to it (an opened list takes them).
class ToldPart {
public:
    // Tells the reader of child `child` of the accessible of `container` (the control, or
    // a list it owns) and remembers it as the part of `control`. Nothing while no reader
    // listens.
    static void tell(QWidget *control, QObject *container, int child);
    // The part told of while `control` has had the keys since, or nullptr.
    [[nodiscard]] static QAccessibleInterface *of(const QWidget *control);
};

} // namespace kestrio
