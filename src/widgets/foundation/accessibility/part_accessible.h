#pragma once

#include <QAccessibleInterface>

namespace kestrio {

// The accessible of a part of a widget that is no object of its own (a painted row, a
// button painted in it, a calendar's day, a menu's entry). Qt ends the accessible of a
// widget that is destroyed: it tells a screen reader, and forgets the accessible, so that
// a question that comes late is answered as about an object that is gone. A part has no
// destructor that Qt watches: its owner ends its accessible the same way when the part
// goes (end), or a late question meets an accessible that stands for nothing.
class PartAccessible : public QAccessibleInterface {
public:
    // Valid while the part is there, and while it is being ended.
    bool isValid() const final { return m_ending || isThere(); }

    // Whether the part this accessible stands for is there.
    [[nodiscard]] virtual bool isThere() const = 0;

    // Ends the accessible registered as `id`, if it still is: tells a screen reader that
    // it is gone, as Qt does for a destroyed widget, and deletes it.
    static void end(QAccessible::Id id);

private:
    bool m_ending = false;
};

} // namespace kestrio
