/*
 * Paints a group's three count rows, full then in use then empty, each with the status label on
 * the left and its count right-aligned. The rows are stacked at a fixed height and centred as one
 * block in the given rect.
 */
#include "stock_management/widgets/bottle_status_count.h"

#include "common/bottle_status.h"
#include "common/widgets/bottle_status_with_label.h"
#include "theme/theme.h"
#include "widgets/controls/kit_style.h"

#include <QPainter>

namespace kestrio {

void BottleStatusCount::paint(QPainter &painter, const QRect &rect, int full, int inUse, int empty)
{
    // The count uses the kit's status label style when the kit has extras, else the theme's medium
    // title in the primary colour.
    const TextStyle countStyle =
        kit::hasExtras() ? kit::extras().statusLabelStyle
                         : currentTheme().textTheme.titleMedium.withColor(currentTheme().colorScheme.primary);
    const std::pair<BottleStatus, int> rows[] = {
        {BottleStatus::full, full}, {BottleStatus::inUse, inUse}, {BottleStatus::empty, empty}};
    // Centres the 96-pixel block: in a rect 120 high, the first row starts 12 below its top.
    int top = rect.top() + (rect.height() - height()) / 2;
    for (const auto &[status, count] : rows) {
        // Padded small (8) across and tiny (4) up and down.
        const QRect row(rect.left() + 8, top + 4, rect.width() - 16, kRowHeight - 8);
        const QString number = QString::number(count);
        painter.setFont(countStyle.font());
        const int numberWidth = painter.fontMetrics().horizontalAdvance(number);
        // The label's width is the row's width less the number and an 8 gap, so the label ends
        // before the count begins.
        BottleStatusWithLabel::paint(
            painter, QRectF(row.left(), row.top(), row.width() - numberWidth - 8, row.height()), status,
            true);
        // The font and pen are set again after the label is painted, so the count keeps its own
        // style whatever the label left on the painter.
        painter.setFont(countStyle.font());
        painter.setPen(countStyle.color);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, number);
        top += kRowHeight;
    }
}

} // namespace kestrio
