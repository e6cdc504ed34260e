#pragma once

#include <QPointer>
#include <QWidget>

namespace kestrio {

class LayoutState;

// Limits the width of a form or dialog on wide layouts: centred and at most the maximum
// width; in the small layout the child takes the width it is given.
class ConstrainedForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLoginWidth = 370;
    static constexpr int kDialogWidth = 600;

    // Takes ownership of the child.
    explicit ConstrainedForm(QWidget *child, int maxWidth, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    int maxWidth() const { return m_maxWidth; }
    // Whether the width limit applies now (the layout is wide).
    bool isConstrained() const { return m_constrained; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void watchLayoutState();
    void apply();
    void placeChild();
    int childWidthFor(int width) const;

    QPointer<QWidget> m_child;
    int m_maxWidth;
    bool m_constrained = false;
    QPointer<LayoutState> m_state;
};

} // namespace kestrio
