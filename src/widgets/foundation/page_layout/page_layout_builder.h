#pragma once

#include <QPointer>
#include <QWidget>

namespace kestrio {

class LayoutData;

// Places a page's main widget and its optional side widget as the page geometry says:
// a content box `totalWidth` wide (centred at the top when capped), the side column
// beside the main column when the geometry shows one and there is a side widget.
class PageLayoutBuilder : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of both widgets.
    explicit PageLayoutBuilder(QWidget *mainChild, QWidget *sideChild = nullptr, QWidget *parent = nullptr);

    QWidget *mainChild() const { return m_main; }
    QWidget *sideChild() const { return m_side; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *e) override;

private:
    void watchLayoutData();
    void relayout();

    QPointer<QWidget> m_main;
    QPointer<QWidget> m_side;
    QPointer<LayoutData> m_data;
};

} // namespace kestrio
