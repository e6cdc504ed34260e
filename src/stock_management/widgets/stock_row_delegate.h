#pragma once

#include "stock_management/widgets/stock_row_heights.h"
#include "stock_management/widgets/stock_row_part.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStyledItemDelegate>

#include <optional>

namespace kestrio {

class StockCardListModel;
class StockProductListModel;
class StockManagementProduct;

// Paints the rows of the stock's list view (one cylinder each) or of its card
// view (card heads and the cylinders of open cards), only those on screen.
// A click on one of a row's buttons, or on the row, is announced as
// partActivated.
class StockRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Mode { list, cards };

    explicit StockRowDelegate(Mode mode, QObject *parent = nullptr);

    // The wide card form (a large main column).
    void setWide(bool wide) { m_wide = wide; }
    // Rows end with the information icon (two-pane layout), else with the
    // navigation arrow.
    void setInformation(bool information) { m_information = information; }
    // The part the keyboard is on in the current row, or -1 for none.
    void setFocusPart(int part) { m_focusPart = part; }
    // Forgets the heights kept when the theme they were measured with is
    // gone; the list calls it when it starts measuring its rows again.
    void checkTheme() const { m_heights.checkTheme(); }
    // A layout of all the rows of a list this long begins.
    void startLayout(qsizetype rows) const { m_heights.startLayout(rows); }

    [[nodiscard]] QList<StockRowPart> parts(const QRect &rect, const QModelIndex &index) const;
    // The part a click at the point acts on: a button before the row it lies on.
    [[nodiscard]] std::optional<StockRowPart::Kind> partAt(const QRect &rect, const QModelIndex &index,
                                                         const QPoint &point) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void partActivated(const QModelIndex &index, StockRowPart::Kind kind);

private:
    // How far a wide card's row has turned to its selected colour (0 to 1);
    // a change of the selection fades over 200 ms.
    double selectedShare(const StockManagementProduct &product) const;
    // The list view's last row, followed by the gap that closes the list, and
    // a list row's rectangle without that gap.
    [[nodiscard]] static bool endsList(const QModelIndex &index);
    [[nodiscard]] static QRect listRowArea(const QRect &rect, const QModelIndex &index);
    void scheduleFrame() const;

    static constexpr int kSelectionFadeMs = 200;
    struct Selection {
        bool selected = false;
        // Milliseconds on m_clock when the selection changed, -1 when settled.
        qint64 changedAt = -1;
    };
    mutable QHash<QString, Selection> m_selection;
    mutable bool m_frameScheduled = false;
    mutable StockRowHeights m_heights;
    QElapsedTimer m_clock;

    Mode m_mode;
    bool m_wide = false;
    bool m_information = false;
    int m_focusPart = -1;
};

} // namespace kestrio
