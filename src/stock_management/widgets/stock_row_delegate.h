#pragma once

#include "stock_management/widgets/stock_row_part.h"

#include <QList>
#include <QStyledItemDelegate>

namespace kestrio {

class StockCardListModel;
class StockProductListModel;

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

    [[nodiscard]] QList<StockRowPart> parts(const QRect &rect, const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void partActivated(const QModelIndex &index, StockRowPart::Kind kind);

private:
    Mode m_mode;
    bool m_wide = false;
    bool m_information = false;
    int m_focusPart = -1;
};

} // namespace kestrio
