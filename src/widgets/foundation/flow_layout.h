#pragma once

#include <QLayout>
#include <QList>

namespace kestrio {

// Places its items left to right and wraps them into rows, each row as high as its tallest
// item (items sit at the top of their row). With stretching on, the items of a row share
// the row's spare width; with spreading on, the spare width goes between them, so that a
// row's first item is at its start and its last at its end, and the items are centred in
// the row's height. An item aligned to the right (`setAlignment`) that stands alone in its
// row sits at the row's end.
class FlowLayout : public QLayout {
    Q_OBJECT

public:
    explicit FlowLayout(QWidget *parent = nullptr, int horizontalSpacing = 0, int verticalSpacing = 0);
    ~FlowLayout() override;

    int horizontalSpacing() const { return m_hSpacing; }
    void setHorizontalSpacing(int spacing);
    int verticalSpacing() const { return m_vSpacing; }
    void setVerticalSpacing(int spacing);
    bool stretchItems() const { return m_stretch; }
    void setStretchItems(bool on);
    bool spreadItems() const { return m_spread; }
    void setSpreadItems(bool on);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays out (or only measures, when `apply` is false) within `rect`; returns the height used.
    int doLayout(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
    bool m_stretch = false;
    bool m_spread = false;
};

} // namespace kestrio
