#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kestrio {

// While it lives, no input of the scope's window reaches a widget outside the scope:
// mouse, wheel, keys, shortcuts and focus are held back; focus that moves out is taken back.
class InputBlocker : public QObject {
    Q_OBJECT

public:
    explicit InputBlocker(QWidget *scope);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool isOutsideScope(const QWidget *w) const;
    void reclaimFocus();

    QPointer<QWidget> m_scope;
    bool m_reclaimPending = false;
};

} // namespace kestrio
