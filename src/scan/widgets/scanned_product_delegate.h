#pragma once

#include <QStyledItemDelegate>

namespace kestrio {

class ScannedProductListView;

// Paints one row of the scan list as the kit's action row: the add-to-cart
// button (green, blue for special gases), the product column, the filling
// state and the end icon, with a hair-line below.
class ScannedProductDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kCartButtonSide = 36;
    static constexpr int kCartPictureSize = 20;
    static constexpr int kFillStateWidth = 40;
    static constexpr int kFillStateHeight = 48;
    static constexpr int kLineGap = 2;

    explicit ScannedProductDelegate(ScannedProductListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the add-to-cart button of a row at rect lies.
    [[nodiscard]] static QRectF cartButtonRect(const QRectF &rowRect);

private:
    [[nodiscard]] bool information() const;

    ScannedProductListView *m_view;
};

} // namespace kestrio
