/*
 * Draws the top of a cylinder with QPainter in layers. First comes either the laboratory bubbles
 * with an outline, or a dome in one or two shoulder colours. Over that go a radial shade on the
 * dome, a valve block at the top and a band of body below the dome. Every rectangle fill uses five
 * colours from generateGradientColors, which darkens a base colour toward both edges.
 * fromDecoration reduces a decoration's colour list to the painter's three optional colours.
 */
#include "product_information/model/cylinder_painter.h"

#include "product_information/model/cylinder_bubbles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace kestrio {

namespace {

void fillArc(QPainter &painter, const QRectF &rect, const QBrush &brush)
{
    QPainterPath path;
    // Qt counts angles counter-clockwise: from 180 degrees sweeping -180 runs
    // over the top, the half-ellipse above the chord.
    path.arcMoveTo(rect, 180);
    path.arcTo(rect, 180, -180);
    // Closing joins the arc's end back to its start along the chord, so only the upper half of
    // rect is filled.
    path.closeSubpath();
    painter.fillPath(path, brush);
}

void fillGradientRect(QPainter &painter, const QRectF &rect, QPointF from, QPointF to,
                      const QList<QColor> &colors)
{
    QLinearGradient gradient(from, to);
    constexpr std::array<double, 5> stops{0, 0.2, 0.5, 0.8, 1};
    // One stop per colour, at most five; with fewer colours the later stops stay unset.
    for (qsizetype i = 0; i < colors.size() && i < qsizetype(stops.size()); ++i)
        gradient.setColorAt(stops.at(std::size_t(i)), colors.at(i));
    painter.fillRect(rect, gradient);
}

} // namespace

CylinderPainter::CylinderPainter(std::optional<QColor> shoulderColor,
                                 std::optional<QColor> secondShoulderColor, std::optional<QColor> bodyColor)
    : m_shoulderColor(std::move(shoulderColor))
    , m_secondShoulderColor(std::move(secondShoulderColor))
    , m_bodyColor(std::move(bodyColor))
{
}

CylinderPainter CylinderPainter::fromDecoration(const CylinderDecoration &decoration)
{
    std::optional<QColor> first;
    std::optional<QColor> second;
    if (decoration.shoulderColors && !decoration.shoulderColors->isEmpty()) {
        first = decoration.shoulderColors->at(0);
        if (decoration.shoulderColors->size() >= 2)
            second = decoration.shoulderColors->at(1);
    }
    return CylinderPainter(first, second, decoration.bodyColor);
}

QColor CylinderPainter::darken(const QColor &color, int percent)
{
    // For example, percent 16 gives a factor of 0.84, so a channel of 100 becomes 84.
    const double factor = 1.0 - percent / 100.0;
    const auto scale = [factor](int channel) {
        // The clamp keeps the result within 0..255 when percent lies outside 0..100.
        return std::clamp(static_cast<int>(std::round(channel * factor)), 0, 255);
    };
    const QRgb rgba = color.rgba();
    return QColor::fromRgba(qRgba(scale(qRed(rgba)), scale(qGreen(rgba)), scale(qBlue(rgba)), qAlpha(rgba)));
}

QList<QColor> CylinderPainter::generateGradientColors(const QColor &color)
{
    // The five colours match the stops 0, 0.2, 0.5, 0.8 and 1 in fillGradientRect: the plain
    // colour in the middle, 6% darker at 0.2 and 0.8, and 16% darker at the edges.
    return {darken(color, 16), darken(color, 6), color, darken(color, 6), darken(color, 16)};
}

void CylinderPainter::paint(QPainter &painter, const QSizeF &size) const
{
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 0)
        return;
    // b is the dome's top and a is the line where the dome meets the body. For h = 100 the dome
    // rectangle spans y 8 to 124, and its upper half ends at a = 66.
    const double b = 0.08 * h;
    const double a = 0.66 * h;
    const QList<QColor> valveColors = generateGradientColors(QColor::fromRgba(kLightGrey));
    const QList<QColor> bodyColors =
        generateGradientColors(m_bodyColor.value_or(QColor::fromRgba(kLightGrey)));

    // The outer save/restore returns the caller's painter with its render hints and clip
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // IntersectClip keeps any clip the caller had already set.
    painter.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    const QRectF domeRect(0, b, w, 2 * (a - b));

    // The lab look depends only on both shoulder colours being absent; a body colour alone does
    // not change it.
    const bool labLook = !m_shoulderColor && !m_secondShoulderColor;
    if (labLook) {
        painter.save();
        // The bubbles, drawn in fractions of the full size, are shrunk to 90% of the width and 56%
        // of the height and moved down below the dome's top.
        painter.translate(5, b + 5);
        painter.scale(0.9, 0.56);
        drawLabLine(painter, size);
        painter.restore();
        QPainterPath outline;
        // Inset by one pixel so the 2-pixel pen is not cut off by the clip at x = 0 and x = w.
        const QRectF outlineRect(QPointF(1, b + 1), QPointF(w - 1, b + 2 * (a - b)));
        outline.arcMoveTo(outlineRect, 180);
        outline.arcTo(outlineRect, 180, -180);
        painter.strokePath(outline, QPen(QColor::fromRgba(0xFFECECEC), 2));
    } else {
        const QColor upper =
            m_shoulderColor.value_or(m_secondShoulderColor.value_or(QColor::fromRgba(kLightGrey)));
        const QColor lower = m_secondShoulderColor.value_or(upper);
        // Upper colour above y = 0.1 h + w / 4, lower below: a hard edge.
        // QGradient keeps only one of two stops at the same position, so
        // the edge is a clip, not a gradient.
        const double edge = 0.1 * h + w / 4;
        fillArc(painter, domeRect, upper);
        painter.save();
        painter.setClipRect(QRectF(0, edge, w, h - edge), Qt::IntersectClip);
        // The second fill paints over only the part of the dome below the edge.
        fillArc(painter, domeRect, lower);
        painter.restore();
    }

    // Centred where the dome meets the body, with radius w / 2, so the shade gets stronger toward
    // the dome's rim.
    QRadialGradient shade(QPointF(w / 2, a), w / 2);
    const std::array<QRgb, 4> shadeColors =
        labLook ? std::array<QRgb, 4>{0x00000000, 0x06000000, 0x0E000000, 0x14000000}
                : std::array<QRgb, 4>{0x00000000, 0x0D000000, 0x1C000000, 0x28000000};
    constexpr std::array<double, 4> shadeStops{0, 0.6, 0.9, 1};
    for (std::size_t i = 0; i < shadeStops.size(); ++i)
        shade.setColorAt(shadeStops.at(i), QColor::fromRgba(shadeColors.at(i)));
    fillArc(painter, domeRect, shade);

    // The valve covers the middle 40% of the width and the top 13.4% of the height, and is painted
    // after the dome so it overlaps it.
    fillGradientRect(painter, QRectF(QPointF(0.3 * w, 0), QPointF(0.7 * w, 0.134 * h)), QPointF(0.3 * w, 0),
                     QPointF(0.7 * w, 0), valveColors);
    // The body band runs from a to a + 0.34 h, which is h, the bottom of the frame.
    fillGradientRect(painter, QRectF(0, a, w, 0.34 * h), QPointF(0, 0), QPointF(w, 0), bodyColors);
    painter.restore();
}

void CylinderPainter::drawLabLine(QPainter &painter, const QSizeF &size)
{
    const double w = size.width();
    const double h = size.height();
    const auto at = [w, h](const QPointF &p) { return QPointF(p.x() * w, p.y() * h); };
    for (const CylinderBubble &bubble : cylinderBubbles()) {
        QPainterPath path(at(bubble.points[0]));
        // i takes the values 1, 4 and 7, so the three segments use points 1 to 9; point 10 serves
        // only the straight closing line.
        for (std::size_t i = 1; i + 2 < 10; i += 3)
            path.cubicTo(at(bubble.points[i]), at(bubble.points[i + 1]), at(bubble.points[i + 2]));
        if (bubble.closesWithLine)
            path.lineTo(at(bubble.points[10]));
        // Closing joins the path back to points[0], whether or not the straight line was drawn.
        path.closeSubpath();
        QLinearGradient gradient(QPointF(bubble.gradientX1 * w, bubble.gradientY * h),
                                 QPointF(bubble.gradientX2 * w, bubble.gradientY * h));
        gradient.setColorAt(0, QColor::fromRgba(0xFFD8D8D8));
        // The fill is lighter near the middle of the gradient's span and darker at both ends.
        gradient.setColorAt(0.473958, QColor::fromRgba(0xFFEFEFEF));
        gradient.setColorAt(1, QColor::fromRgba(0xFFD8D8D8));
        painter.fillPath(path, gradient);
    }
}

} // namespace kestrio
