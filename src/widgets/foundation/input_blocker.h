#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QWidget;

namespace kestrio {

// Whether an event of this type is input from the user: pointer presses, releases and
// moves, wheel, keys (with shortcut overrides), input methods, context menus, tablet,
// touch and drag-and-drop. Hover and focus changes are not.
bool isUserInputEvent(QEvent::Type type);

// While it lives, no input of the scope's window reaches a widget outside the scope:
// mouse, wheel, keys, shortcuts and focus are held back; focus that moves out is taken back.
// Blockers stack: the one made last (a dialog opened over another) decides alone.
//
// Keys are held back by the application itself (KeyStrokeGate), ahead of every event
// filter: a filter installed later (a screen reader's bridge) runs before this one, and
// may hand a key on after the dialog opened.
class InputBlocker : public QObject {
    Q_OBJECT

public:
    explicit InputBlocker(QWidget *scope);
    ~InputBlocker() override;

    // Whether a blocker holds input back from the widget now.
    static bool holdsInputFrom(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool isOutsideScope(const QWidget *w) const;
    bool isActive() const;
    bool decides() const;
    bool isCoveredByNewer() const;
    void reclaimFocus();

    QPointer<QWidget> m_scope;
    bool m_reclaimPending = false;
};

} // namespace kestrio
