/*
 * Places an icon and a label side by side, centred as a pair in an area.
 */
#include "widgets/controls/icon_label_row.h"

#include <algorithm>

namespace kestrio {

IconLabelRow IconLabelRow::centred(const QRectF &area, double iconSize, double gap, double labelAdvance)
{
    const double labelWidth = std::min(std::max(0.0, area.width() - iconSize - gap), labelAdvance);
    const double rowWidth = iconSize + gap + labelWidth;
    // When the row is wider than the area, the max with 0 pins it to the left edge, e.g. area 20,
    // icon 24, gap 8: label 0, x = area.left().
    const double x = area.left() + std::max(0.0, (area.width() - rowWidth) / 2);
    const QRectF icon(x, area.center().y() - iconSize / 2, iconSize, iconSize);
    return {icon, QRectF(icon.right() + gap, area.top(), labelWidth + 1, area.height())};
}

} // namespace kestrio
