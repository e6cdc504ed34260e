#pragma once

#include <QPointer>
#include <QWidget>

namespace kestrio {

class LayoutData;

// Places a page's main widget and its optional side widget as the page geometry says:
// a content box `totalWidth` wide (centred at the top when capped), the side column
// beside the main column when the geometry shows one and there is a side widget.
// When the side column goes away with the keyboard in it (the window narrowed), the
// keyboard moves into the main column first: hidden with the focus in it, the column
// would pass the focus along the chain to whatever control follows, outside the page.
class PageLayoutBuilder : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of both widgets.
    explicit PageLayoutBuilder(QWidget *mainChild, QWidget *sideChild = nullptr, QWidget *parent = nullptr);

    QWidget *mainChild() const { return m_main; }
    QWidget *sideChild() const { return m_side; }

    // Where in the main column the keyboard goes when the side column goes away with it:
    // the first shown control of `target` that Tab reaches (the list whose row the side
    // column showed). Without one there, the main column's first such control.
    void setSideFocusReturn(QWidget *target);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *e) override;

private:
    void watchLayoutData();
    void relayout();
    void hideSide();
    [[nodiscard]] QWidget *sideFocusReturn() const;

    QPointer<QWidget> m_main;
    QPointer<QWidget> m_side;
    QPointer<LayoutData> m_data;
    QPointer<QWidget> m_sideFocusReturn;
};

} // namespace kestrio
