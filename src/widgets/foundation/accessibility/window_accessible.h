#pragma once

#include <QAccessibleWidget>

namespace kestrio {

// The accessible of a window of the program (a plain widget shown as a window of its own).
// While the window is active and no widget in it has the keys, the keys go to the window
// itself, and it says so: a screen reader that is told of it (KeysHandover::park) takes it
// as the object the next key acts on, instead of staying on a control that took no keys.
class WindowAccessible : public QAccessibleWidget {
public:
    // Whether this accessible serves `widget`: a window whose nearest class of Qt is QWidget
    // itself, which Qt would read as a plain widget too. A widget made without a parent is
    // one until it is placed; it stays a plain widget to a reader then.
    [[nodiscard]] static bool serves(const QWidget *widget);

    explicit WindowAccessible(QWidget *window);

    QAccessible::State state() const override;
};

} // namespace kestrio
