#include "stock_management/widgets/stock_row_delegate.h"

#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_painter.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace kestrio {

StockRowDelegate::StockRowDelegate(Mode mode, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_mode(mode)
{
}

QList<StockRowPart> StockRowDelegate::parts(const QRect &rect, const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    if (m_mode == Mode::list) {
        const auto *model = static_cast<const StockProductListModel *>(index.model());
        return StockRowPainter::productRowParts(rect, model->productAt(index.row()), true);
    }
    const auto *model = static_cast<const StockCardListModel *>(index.model());
    const StockCardListModel::Row row = model->rowAt(index.row());
    const StockManagementMaterialGroup &group = model->groupAt(index.row());
    if (row.item < 0)
        return StockRowPainter::headParts(rect, group, m_wide, index.row() == 0,
                                          model->endsCard(index.row()));
    const StockManagementProduct &product = group.products.at(row.item);
    return {{StockRowPart::choose, StockRowPainter::cardRect(rect, false, model->endsCard(index.row())),
             product.name() + QStringLiteral(", ") + product.cylinderNumber()}};
}

QSize StockRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = option.rect.width();
    if (m_mode == Mode::list) {
        const auto *model = static_cast<const StockProductListModel *>(index.model());
        return {width, StockRowPainter::productRowHeight(model->productAt(index.row()))};
    }
    const auto *model = static_cast<const StockCardListModel *>(index.model());
    const StockCardListModel::Row row = model->rowAt(index.row());
    const StockManagementMaterialGroup &group = model->groupAt(index.row());
    int height = 0;
    if (row.item < 0)
        height = StockRowPainter::headHeight(m_wide, group.expanded);
    else if (m_wide)
        height = StockRowPainter::wideItemHeight(group.products.at(row.item));
    else
        height = StockRowPainter::productRowHeight(group.products.at(row.item));
    if (index.row() == 0)
        height += StockRowPainter::kFirstGap;
    if (model->endsCard(index.row()))
        height += StockRowPainter::kCardGap;
    return {width, height};
}

void StockRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const QRect rect = option.rect;
    if (m_mode == Mode::list) {
        const auto *model = static_cast<const StockProductListModel *>(index.model());
        StockRowPainter::paintProductRow(*painter, rect, model->productAt(index.row()), true, m_information);
    } else {
        const auto *model = static_cast<const StockCardListModel *>(index.model());
        const StockCardListModel::Row row = model->rowAt(index.row());
        const StockManagementMaterialGroup &group = model->groupAt(index.row());
        const bool first = index.row() == 0;
        const bool last = model->endsCard(index.row());
        if (row.item < 0) {
            StockRowPainter::paintHead(*painter, rect, group, m_wide, first, last);
        } else {
            StockRowPainter::paintCardSurface(*painter, rect, false, last, false);
            const QRect inside =
                StockRowPainter::cardRect(rect, false, last)
                    .adjusted(-StockRowPainter::kSidePadding, 0, StockRowPainter::kSidePadding, 0);
            if (m_wide)
                StockRowPainter::paintWideItem(*painter, inside, group.products.at(row.item));
            else
                StockRowPainter::paintProductRow(*painter, inside, group.products.at(row.item), false,
                                                 m_information);
        }
    }
    const bool focused = (option.state & QStyle::State_HasFocus) && m_focusPart >= 0;
    if (focused) {
        const QList<StockRowPart> all = parts(rect, index);
        if (m_focusPart < all.size())
            StockRowPainter::paintFocus(*painter, all.at(m_focusPart).rect);
    }
}

bool StockRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint at = mouse->position().toPoint();
        const QList<StockRowPart> all = parts(option.rect, index);
        // Buttons first: the row's own part covers them.
        for (const StockRowPart &part : all) {
            if (part.kind != StockRowPart::choose && part.rect.contains(at)) {
                Q_EMIT partActivated(index, part.kind);
                return true;
            }
        }
        for (const StockRowPart &part : all) {
            if (part.kind == StockRowPart::choose && part.rect.contains(at)) {
                Q_EMIT partActivated(index, part.kind);
                return true;
            }
        }
        return false;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace kestrio
