/*
 * Static helpers that shape and paint a card surface from a Look: a rounded or square outline, a
 * surface fill, an optional left stripe, and the paddings the card's children get. columnLeft and
 * childLeftPadding both turn on whether the stripe colour is valid, so the card's layout margin
 * and its children's padding change together. childContentRect adds the two up for the content
 * area.
 */
#include "widgets/controls/default_card_painter.h"

#include "widgets/controls/kit_style.h"

#include <QPainter>

namespace kestrio {

double DefaultCardPainter::radius(const Look &look)
{
    // A square card gets radius 0, which makes shape() use a plain rect.
    return look.square ? 0 : kit::extras().radiusNormal;
}

QPainterPath DefaultCardPainter::shape(const QRectF &rect, const Look &look)
{
    QPainterPath path;
    const double r = radius(look);
    if (r > 0) {
        path.addRoundedRect(rect, r, r);
    } else {
        path.addRect(rect);
    }
    return path;
}

int DefaultCardPainter::childLeftPadding(const Look &look)
{
    const ThemeExtras &e = kit::extras();
    // Beside a stripe, children sit spacingSmall from it instead of spacingNormal from the edge.
    return kit::px(look.stripeColor.isValid() ? e.spacingSmall : e.spacingNormal);
}

int DefaultCardPainter::childRightPadding()
{
    return kit::px(kit::extras().spacingNormal);
}

int DefaultCardPainter::columnLeft(const Look &look)
{
    return look.stripeColor.isValid() ? kit::px(kStripeWidth) : 0;
}

QRectF DefaultCardPainter::childContentRect(const QRectF &rect, const Look &look)
{
    return rect.adjusted(columnLeft(look) + childLeftPadding(look), 0, -childRightPadding(), 0);
}

void DefaultCardPainter::paintShadow(QPainter &painter, const QRectF &rect, const Look &look)
{
    if (!look.elevated) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Layers growing outwards and fading: a soft shadow a little below the card.
    constexpr int kLayers = 4;
    for (int i = kLayers; i >= 1; --i) {
        // With i = 4 the layer spreads 4 px left and right, 6 px below, and reaches 2 px above the
        // top. With i = 1 it starts 1 px below the top. Offsetting every layer by 2 shifts the
        // shadow down.
        const QRectF layer = rect.adjusted(-i, -i + 2, i, i + 2);
        QPainterPath path;
        const double r = radius(look) + i;
        path.addRoundedRect(layer, r, r);
        // Every layer adds alpha 10, and the layers overlap, so the shadow darkens toward the
        // card.
        painter.setBrush(QColor(0, 0, 0, 10));
        painter.drawPath(path);
    }
    painter.restore();
}

void DefaultCardPainter::paint(QPainter &painter, const QRectF &rect, const Look &look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = shape(rect, look);
    // Clipping to the shape makes the stripe follow the rounded corners.
    painter.setClipPath(path);
    painter.fillPath(path, currentTheme().colorScheme.surface);
    if (look.stripeColor.isValid()) {
        // The stripe spans the full height at the left edge, painted over the surface fill.
        painter.fillRect(QRectF(rect.left(), rect.top(), kStripeWidth, rect.height()), look.stripeColor);
    }
    painter.restore();
}

} // namespace kestrio
