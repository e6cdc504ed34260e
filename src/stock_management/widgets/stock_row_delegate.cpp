/*
 * Paints, sizes and hit-tests the stock rows in one of two modes fixed at construction: list mode
 * reads a StockProductListModel (one cylinder a row), card mode reads a StockCardListModel, where
 * a row with a negative item is a card head and the others are cylinders of an open card. Heights
 * come from m_heights, which the view primes through checkTheme and startLayout before asking
 * sizeHint for every row. The owning view sets the wide form, the information icon and the
 * keyboard's focus part, and paint draws the focus ring from the same parts list that partAt uses
 * for clicks. A left-button release on a part is emitted as partActivated.
 */
#include "stock_management/widgets/stock_row_delegate.h"

#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_painter.h"
#include "widgets/foundation/animation_settings.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace kestrio {

StockRowDelegate::StockRowDelegate(Mode mode, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_mode(mode)
{
    // The clock runs from construction; selectedShare measures each selection's fade as
    // milliseconds on it.
    m_clock.start();
}

QList<StockRowPart> StockRowDelegate::parts(const QRect &rect, const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    if (m_mode == Mode::list) {
        // The static casts depend on the mode matching the model the view shows.
        const auto *model = static_cast<const StockProductListModel *>(index.model());
        return StockRowPainter::productRowParts(listRowArea(rect, index), model->productAt(index.row()),
                                                true);
    }
    const auto *model = static_cast<const StockCardListModel *>(index.model());
    const StockCardListModel::Row row = model->rowAt(index.row());
    const StockManagementMaterialGroup &group = model->groupAt(index.row());
    // A head's parts are its Details button and, for normal products, its Reorder button; a
    // cylinder row's only part is the card area, which chooses it.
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
        // The last list row is taller by kCardGap; listRowArea takes that gap off again when
        // painting and hit-testing, so the row's content keeps the height measured for it.
        const int gap = endsList(index) ? StockRowPainter::kCardGap : 0;
        return {width, m_heights.productRow(model->productAt(index.row()), width,
                                            StockRowHeights::Form::listRow, m_information)
                           + gap};
    }
    const auto *model = static_cast<const StockCardListModel *>(index.model());
    const StockCardListModel::Row row = model->rowAt(index.row());
    const StockManagementMaterialGroup &group = model->groupAt(index.row());
    int height = 0;
    // Wide cylinder rows are measured with the information flag off, whatever m_information says.
    if (row.item < 0)
        height = m_heights.head(m_wide, group.expanded);
    else if (m_wide)
        height =
            m_heights.productRow(group.products.at(row.item), width, StockRowHeights::Form::wideItem, false);
    else
        height = m_heights.productRow(group.products.at(row.item), width, StockRowHeights::Form::cardRow,
                                      m_information);
    // The first row's top gap and a card's closing gap are added here and trimmed off again by
    // cardRect when painting.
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
    // Held down under the pointer (the list says which row).
    const bool pressed = option.state.testFlag(QStyle::State_Sunken);
    if (m_mode == Mode::list) {
        const auto *model = static_cast<const StockProductListModel *>(index.model());
        StockRowPainter::paintProductRow(*painter, listRowArea(rect, index), model->productAt(index.row()),
                                         true, m_information, pressed);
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
            // The card rectangle is widened back by the side padding because paintWideItem and
            // paintProductRow inset it themselves.
            const QRect inside =
                StockRowPainter::cardRect(rect, false, last)
                    .adjusted(-StockRowPainter::kSidePadding, 0, StockRowPainter::kSidePadding, 0);
            if (m_wide)
                StockRowPainter::paintWideItem(*painter, inside, group.products.at(row.item),
                                               selectedShare(group.products.at(row.item)), pressed);
            else
                StockRowPainter::paintProductRow(*painter, inside, group.products.at(row.item), false,
                                                 m_information, pressed);
        }
    }
    // The index check skips a ring whose part the row lacks, such as part 1 on a head with only a
    // Details button.
    const bool focused = (option.state & QStyle::State_HasFocus) && m_focusPart >= 0;
    if (focused) {
        const QList<StockRowPart> all = parts(rect, index);
        if (m_focusPart < all.size())
            StockRowPainter::paintFocus(*painter, all.at(m_focusPart).rect);
    }
}

bool StockRowDelegate::endsList(const QModelIndex &index)
{
    // Compares with the top-level row count, so the list model must be flat.
    return index.row() == index.model()->rowCount() - 1;
}

QRect StockRowDelegate::listRowArea(const QRect &rect, const QModelIndex &index)
{
    // The list closes with a gap below its last row.
    return endsList(index) ? rect.adjusted(0, 0, 0, -StockRowPainter::kCardGap) : rect;
}

// For example, a row selected at 1000 ms on the clock and painted at 1100 ms gets share 0.5 and
// returns 0.5; were it deselected instead, it returns 1 - 0.5 = 0.5. At 1200 ms or later the share
// reaches 1 and the entry settles.
double StockRowDelegate::selectedShare(const StockManagementProduct &product) const
{
    const QString &id = product.uniqueOrderId();
    const bool selected = product.selected();
    auto known = m_selection.find(id);
    if (known == m_selection.end()) {
        // First seen: no change to show.
        m_selection.insert(id, {selected, -1});
        // A row seen for the first time shows its state at once, with no fade.
        return selected ? 1.0 : 0.0;
    }
    if (known->selected != selected) {
        known->selected = selected;
        // With animations off, changedAt stays -1 and the new colour shows at once.
        known->changedAt = AnimationSettings::enabled() ? m_clock.elapsed() : -1;
    }
    double share = 1.0;
    if (known->changedAt >= 0) {
        share = static_cast<double>(m_clock.elapsed() - known->changedAt) / kSelectionFadeMs;
        if (share >= 1.0) {
            known->changedAt = -1;
            share = 1.0;
        } else {
            // While the fade is under way another frame is asked for, so the colour keeps moving
            // without other repaints.
            scheduleFrame();
        }
    }
    return selected ? share : 1.0 - share;
}

void StockRowDelegate::scheduleFrame() const
{
    // At most one frame is pending, however many rows are fading.
    if (m_frameScheduled)
        return;
    // Without a view as parent no frame is scheduled, and the fade advances only when something
    // else repaints.
    auto *view = qobject_cast<QAbstractItemView *>(parent());
    if (!view)
        return;
    m_frameScheduled = true;
    // About 60 frames a second; with the view as context, the timer is dropped if the view is
    // destroyed first.
    QTimer::singleShot(16, view, [this, view] {
        m_frameScheduled = false;
        view->viewport()->update();
    });
}

std::optional<StockRowPart::Kind> StockRowDelegate::partAt(const QRect &rect, const QModelIndex &index,
                                                          const QPoint &point) const
{
    const QList<StockRowPart> all = parts(rect, index);
    // Buttons first: the row's own part covers them.
    for (const StockRowPart &part : all) {
        if (part.kind != StockRowPart::choose && part.rect.contains(point))
            return part.kind;
    }
    for (const StockRowPart &part : all) {
        if (part.kind == StockRowPart::choose && part.rect.contains(point))
            return part.kind;
    }
    return std::nullopt;
}

bool StockRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Only the release acts; a press goes to the base class. Returning true keeps the view from
    // handling the release too.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const std::optional<StockRowPart::Kind> kind = partAt(option.rect, index, mouse->position().toPoint());
        // A release outside every part returns false and is left to the view.
        if (!kind)
            return false;
        Q_EMIT partActivated(index, *kind);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace kestrio
