#pragma once

#include <QObject>

class QCoreApplication;

namespace kestrio {

// Shows the control that Tab, Shift+Tab or a shortcut gives the keys to, in every scroll
// area around it, wherever the move started. A scroll area of Qt scrolls only for a move
// that starts inside it: Tab from the tab bar into a scrolled page, or from one column
// into the other, would leave the keys out of sight.
class FocusInViewFilter : public QObject {
    Q_OBJECT
public:
    // One filter for the whole application; a second call adds none.
    static void install(QCoreApplication &app);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusInViewFilter(QObject *parent);
};

} // namespace kestrio
