#pragma once

#include "stock_management/model/stock_item_counts.h"
#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/model/stock_management_product.h"
#include "stock_management/widgets/stock_row_part.h"

#include <QList>
#include <QRect>

class QPainter;

namespace kestrio {

// Draws the stock's cards and rows for the item delegates of the stock
// lists, and tells where their buttons are. Every function works from the
// row's rectangle alone, so painting, clicks and keys agree.
class StockRowPainter {
public:
    // The page's horizontal padding around cards and rows.
    static constexpr int kSidePadding = 24;
    static constexpr int kCardGap = 48;
    static constexpr int kFirstGap = 12;
    static constexpr int kCardRadius = 8;

    // One cylinder row (list view, or inside an open narrow card), its texts
    // wrapped in a row `rowWidth` wide.
    [[nodiscard]] static int productRowHeight(const StockManagementProduct &product, int rowWidth,
                                              bool withCart, bool information);
    // `pressed`: held down under the pointer.
    static void paintProductRow(QPainter &painter, const QRect &rect, const StockManagementProduct &product,
                                bool withCart, bool information, bool pressed = false);
    // The column of the row's status, as wide as the longest status needs.
    [[nodiscard]] static QRect statusRect(const QRect &rect, bool information);
    [[nodiscard]] static QList<StockRowPart>
    productRowParts(const QRect &rect, const StockManagementProduct &product, bool withCart);

    // A card's head: name, number, counts and the band with its buttons.
    [[nodiscard]] static int headHeight(bool wide, bool expanded);
    static void paintHead(QPainter &painter, const QRect &rect, const StockManagementMaterialGroup &group,
                          bool wide, bool first, bool lastOfCard);
    [[nodiscard]] static QList<StockRowPart> headParts(const QRect &rect,
                                                       const StockManagementMaterialGroup &group, bool wide,
                                                       bool first, bool lastOfCard);

    // One cylinder inside an open wide card.
    [[nodiscard]] static int wideItemHeight(const StockManagementProduct &product, int rowWidth);
    // `selectedShare` runs from 0 (not selected) to 1 (selected) while the
    // row's surface changes colour.
    static void paintWideItem(QPainter &painter, const QRect &rect, const StockManagementProduct &product,
                              double selectedShare, bool pressed = false);

    // Rows inside a card, drawn on the card's surface; the last one of a card
    // also closes it.
    [[nodiscard]] static QRect cardRect(const QRect &rowRect, bool first, bool lastOfCard);
    static void paintCardSurface(QPainter &painter, const QRect &rowRect, bool first, bool lastOfCard,
                                 bool head);

    // The count blocks.
    static void paintExpandedStockInfo(QPainter &painter, const QRect &rect, const StockItemCounts &counts);
    static void paintStockInfoTablet(QPainter &painter, const QRect &rect, const StockItemCounts &counts);

    // A focus mark around the part the keyboard is on.
    static void paintFocus(QPainter &painter, const QRect &rect);
};

} // namespace kestrio
