#pragma once

#include "order_history/widgets/order_history_rows_model.h"
#include "theme/theme.h"
#include "widgets/foundation/laid_out_texts.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>

#include <array>
#include <memory>
#include <optional>

namespace kestrio {

struct OrderHistoryItem;
struct OrderHistoryOrder;

// Paints every row of the order-history list: item cards, item rows (alone,
// under an order header or inside an expanded order card), order cards and
// order headers. The parts a user acts on (the row body, the add button, the
// details button) have rectangles that the list hit-tests and marks when the
// keyboard is on them.
class OrderHistoryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { none, body, add, details };

    explicit OrderHistoryRowDelegate(QObject *parent = nullptr);

    // The info mark ends the rows in the two-pane layout, the navigate mark otherwise.
    void setTwoPane(bool twoPane) { m_twoPane = twoPane; }
    // Rows whose height is a widget's (the loading mark, the request block).
    void setRowWidget(OrderHistoryRowsModel::Kind kind, QWidget *widget);
    // The request block outlives a reset of the rows (the page places it
    // again): building its form anew on each keystroke cost more than the
    // search. Other row widgets go as usual.
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    // The part marked on the current row while the list has the focus.
    void setFocusedPart(Part part) { m_focusedPart = part; }
    [[nodiscard]] Part focusedPart() const { return m_focusedPart; }

    // Forgets the heights kept when the theme they were measured with is
    // gone; the list calls it when it starts measuring its rows again.
    void checkTheme() const;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The parts of a row kind in reading order.
    [[nodiscard]] static QList<Part> parts(OrderHistoryRowsModel::Kind kind);
    [[nodiscard]] QRect partRect(const QRect &rowRect, const QModelIndex &index, Part part) const;
    [[nodiscard]] Part partAt(const QRect &rowRect, const QModelIndex &index, const QPoint &point) const;

    static constexpr int kMargin = 24;
    static constexpr int kCardGap = 24;
    static constexpr int kButtonHeight = 40;

private:
    // What decides the height of an order's two lines.
    struct OrderLinesKey {
        QString title;
        QString numbers;
        int width = 0;
        bool card = false;
        bool operator==(const OrderLinesKey &) const = default;
        friend size_t qHash(const OrderLinesKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.title, key.numbers, key.width, key.card);
        }
    };

    // An item's body height, which only the optional lines it has decide.
    [[nodiscard]] int bodyHeight(const OrderHistoryItem &item) const;
    // The body height of a shown item of the product views, kept by the
    // item's slot in its store.
    [[nodiscard]] int shownItemHeight(const OrderHistoryItemList &items, qsizetype at) const;
    // The last row of a list view, which the gap after the list follows.
    [[nodiscard]] static bool endsList(const QModelIndex &index);
    [[nodiscard]] int orderCardTop(const OrderHistoryOrder &order, int rowWidth) const;
    [[nodiscard]] int orderHeaderHeight(const OrderHistoryOrder &order, int rowWidth) const;
    // The height of an order's title line (one or two lines of order numbers) and its date line.
    [[nodiscard]] int orderLines(const OrderHistoryOrder &order, int rowWidth, bool card) const;
    // The width the order's two lines take inside its content rectangle.
    [[nodiscard]] static int orderTextWidth(const OrderHistoryOrder &order, const QRect &content, bool card);
    [[nodiscard]] QRect contentRect(const QRect &rowRect, const OrderHistoryRowsModel::Row &row) const;
    // `pressed`: the item's body is held down under the pointer.
    void paintItem(QPainter &painter, const QRect &rect, const OrderHistoryItem &item, bool asRow,
                   bool inCard, bool pressed) const;
    void paintOrder(QPainter &painter, const QRect &rect, const OrderHistoryOrder &order, bool card,
                    bool expanded) const;
    void paintButton(QPainter &painter, const QRect &rect, const QString &icon, const QString &label,
                     const QColor &color) const;
    void paintLines(QPainter &painter, const QRect &rect, const OrderHistoryItem &item,
                    bool highlighted) const;

    bool m_twoPane = false;
    Part m_focusedPart = Part::body;
    QPointer<QWidget> m_loadingWidget;
    QPointer<QWidget> m_requestWidget;
    // Heights by what decides them: a search lays out every row again and
    // looks them up instead of measuring.
    mutable std::array<int, 64> m_bodyHeights{};
    // Body heights by slot of the store the product views pick from: a
    // layout of tens of thousands of rows after a search reads no record
    // (each a few cache misses, in name order far apart), only its slot.
    mutable std::weak_ptr<const QList<OrderHistoryItem>> m_slotHeightsStore;
    mutable const void *m_slotHeightsStoreAddress = nullptr;
    mutable QList<int> m_slotHeights;
    mutable QHash<OrderLinesKey, int> m_orderLines;
    mutable std::optional<Theme> m_measuredWith;
    mutable LaidOutTexts m_texts;
};

} // namespace kestrio
