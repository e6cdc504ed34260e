/*
 * Draws the focus mark as two strokes along a shape: an outer one in the theme's primary colour,
 * or a fixed colour when the theme has none, and an inner white one. Each stroke's path is shrunk
 * about its centre so that both stay inside the shape.
 */
#include "widgets/foundation/focus_mark.h"

#include "theme/apply_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kestrio {

namespace {

constexpr double kRingWidth = 2;

QColor ringColor()
{
    const QColor primary = currentTheme().primaryColor;
    return primary.isValid() ? primary : QColor::fromRgba(0xFF013C88);
}

// The shape shrunk by `inset` on every side about its centre.
QPainterPath shrunk(const QPainterPath &shape, double inset)
{
    const QRectF bounds = shape.boundingRect();
    if (bounds.width() <= 2 * inset || bounds.height() <= 2 * inset)
        return shape;
    const QTransform t = QTransform::fromTranslate(bounds.center().x(), bounds.center().y())
                             .scale((bounds.width() - 2 * inset) / bounds.width(),
                                    (bounds.height() - 2 * inset) / bounds.height())
                             .translate(-bounds.center().x(), -bounds.center().y());
    return t.map(shape);
}

} // namespace

void paintFocusMark(QPainter &painter, const QRectF &bounds, double radius)
{
    QPainterPath shape;
    shape.addRoundedRect(bounds, std::max(0.0, radius), std::max(0.0, radius));
    paintFocusMark(painter, shape);
}

void paintFocusMark(QPainter &painter, const QPainterPath &shape)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ringColor(), kRingWidth));
    // An inset of half the width puts the outer stroke's outside edge on the shape, and 1.5 widths
    // puts the white stroke just inside it: insets of 1 and 3 for a width of 2.
    painter.drawPath(shrunk(shape, kRingWidth / 2));
    painter.setPen(QPen(Qt::white, kRingWidth));
    painter.drawPath(shrunk(shape, kRingWidth * 1.5));
    painter.restore();
}

} // namespace kestrio
