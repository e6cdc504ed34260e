/*
 * Paints the selection check box centred in a given square, saving and restoring the painter so
 * the caller's pen, brush and hints survive.
 */
#include "widgets/controls/selection_check_box_painter.h"

#include "theme/apply_theme.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrio {

void SelectionCheckBoxPainter::paint(QPainter &painter, const QRectF &square, bool checked, bool enabled)
{
    constexpr double kBox = 18;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The 18 box is centred in the square: a square at (0,0,32,32) gives the box (7,7,18,18).
    const QRectF box(square.center().x() - kBox / 2, square.center().y() - kBox / 2, kBox, kBox);
    const QColor active = enabled ? currentTheme().colorScheme.secondary : QColor::fromRgba(0x61000000);
    if (checked) {
        QPainterPath path;
        path.addRoundedRect(box, 2, 2);
        painter.fillPath(path, active);
        QPen tick(Qt::white, 2);
        tick.setCapStyle(Qt::SquareCap);
        painter.setPen(tick);
        // For the box (7,7,18,18), the tick runs through (11,16), (14.5,20) and (21.5,12).
        painter.drawPolyline(
            QPolygonF({QPointF(box.left() + 4, box.center().y()), QPointF(box.left() + 7.5, box.bottom() - 5),
                       QPointF(box.right() - 3.5, box.top() + 5)}));
    } else {
        painter.setPen(QPen(enabled ? QColor::fromRgba(0x8A000000) : QColor::fromRgba(0x61000000), 2));
        painter.setBrush(Qt::NoBrush);
        // The outline is inset by 1, so the outer edge of the 2-pixel pen stays inside the 18 box.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 1, 1);
    }
    painter.restore();
}

} // namespace kestrio
