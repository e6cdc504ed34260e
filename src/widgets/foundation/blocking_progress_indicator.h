#pragma once

#include <QPointer>
#include <QWidget>

namespace kestrio {

class CircularProgressIndicator;

// A child that can be covered while work runs: the cover blurs the child, shows a spinner
// in the primary colour and lets no mouse or key input reach the child. A control of the
// child that had the focus has it again when the cover lifts.
class BlockingProgressIndicator : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the child.
    explicit BlockingProgressIndicator(QWidget *child, bool blocking = false, QWidget *parent = nullptr);
    ~BlockingProgressIndicator() override;

    void setBlocking(bool blocking);
    bool isBlocking() const { return m_blocking; }

    QWidget *child() const { return m_child; }
    // The cover while blocking, else nullptr.
    QWidget *cover() const { return m_cover; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool isInsideChild(const QObject *o) const;
    void placeLayers();

    QWidget *m_frame;
    QWidget *m_child;
    QPointer<QWidget> m_cover;
    // Inside the child, the control that had the focus when the cover came.
    QPointer<QWidget> m_focusBefore;
    bool m_blocking = false;
};

} // namespace kestrio
