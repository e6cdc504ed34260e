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
class InputBlocker : public QObject {
    Q_OBJECT

public:
    explicit InputBlocker(QWidget *scope);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool isOutsideScope(const QWidget *w) const;
    bool isActive() const;
    bool isCoveredByNewer() const;
    void reclaimFocus();

    QPointer<QWidget> m_scope;
    bool m_reclaimPending = false;
};

} // namespace kestrio
