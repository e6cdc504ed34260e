/*
 * Static helpers that hold a product row's colours, end icon and geometry, shared by the row
 * widget and list delegates. The end icon's path, size and tint follow from two flags: information
 * and selected. The rect functions all work from the same padding and gap constants, from right to
 * left. The end icon sits at the inner right edge, the trailing part sits left of it, and the
 * content fills the space between the leading and trailing parts. paint() draws only the
 * background, the pressed wash and the end icon, which it fetches from TintedSvgCache at the
 * device pixel ratio.
 */
#include "widgets/controls/default_action_row_painter.h"

#include "theme/apply_theme.h"
#include "widgets/controls/tinted_svg_cache.h"

#include <QPainter>

namespace kestrio {

QString DefaultActionRowPainter::infoIconPath()
{
    return QStringLiteral(":/assets/graphics/info_circle.svg");
}

QString DefaultActionRowPainter::navigateIconPath()
{
    return QStringLiteral(":/assets/graphics/navigate.svg");
}

QString DefaultActionRowPainter::endIconPath(bool information)
{
    return information ? infoIconPath() : navigateIconPath();
}

// The information flag is ignored here; the tint depends only on selection.
QColor DefaultActionRowPainter::endIconTint(bool /*information*/, bool selected)
{
    // Both icons are dark: on the primary colour of a selected row they turn white.
    return selected ? QColor(Qt::white) : QColor();
}

QSize DefaultActionRowPainter::endIconSize(bool information)
{
    const QString path = endIconPath(information);
    // Only the height is fixed: 20 for the info icon and 24 for the navigate icon. The width
    // passed is 0, and the actual size comes from resolveSize.
    return TintedSvgCache::resolveSize(path, QSize(0, information ? kInfoIconHeight : kNavigateIconHeight));
}

QColor DefaultActionRowPainter::backgroundColor(bool selected)
{
    // Transparent when unselected, which lets DefaultActionRow::paintEvent skip painting a row at
    // rest.
    return selected ? currentTheme().colorScheme.primary : QColor(Qt::transparent);
}

QColor DefaultActionRowPainter::pressedColor()
{
    QColor color = currentTheme().colorScheme.onSurface;
    // Scales the colour's own alpha, so an opaque on-surface colour ends at alpha 0.12.
    color.setAlphaF(color.alphaF() * kPressedOpacity);
    return color;
}

void DefaultActionRowPainter::paintPressed(QPainter &painter, const QRectF &rect)
{
    painter.fillRect(rect, pressedColor());
}

QRectF DefaultActionRowPainter::endIconRect(const QRectF &rect, bool information)
{
    const QSizeF s = endIconSize(information);
    const QRectF inner = rect.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    // For example, a rect of 0,0,300,48 and a 20 × 20 icon give an inner rect spanning x 12 to
    // 288. The icon then lands at x 268, y 24 − 10 = 14.
    return {inner.right() - s.width(), inner.center().y() - s.height() / 2, s.width(), s.height()};
}

QRectF DefaultActionRowPainter::trailingRect(const QRectF &rect, double trailingWidth, bool information)
{
    const QRectF icon = endIconRect(rect, information);
    const QRectF inner = rect.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    // Continuing the example, a trailing width of 60 starts at 268 − 16 − 60 = 192 and spans the
    // full inner height.
    return {icon.left() - kGap - trailingWidth, inner.top(), trailingWidth, inner.height()};
}

QRectF DefaultActionRowPainter::leadingRect(const QRectF &rect, double leadingWidth)
{
    const QRectF inner = rect.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    return {inner.left(), inner.top(), leadingWidth, inner.height()};
}

QRectF DefaultActionRowPainter::contentRect(const QRectF &rect, double leadingWidth, double trailingWidth,
                                            bool information)
{
    const QRectF inner = rect.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    // A leading width of 0 means there is no leading part, and no gap is reserved for it.
    const double left = leadingWidth > 0 ? inner.left() + leadingWidth + kGap : inner.left();
    const double right = trailingRect(rect, trailingWidth, information).left() - kGap;
    // Clamped to zero width when the leading and trailing parts together overrun the row.
    return {left, inner.top(), std::max(0.0, right - left), inner.height()};
}

void DefaultActionRowPainter::paint(QPainter &painter, const QRectF &rect, bool selected, bool information,
                                    bool pressed)
{
    // Unselected rows fill nothing and leave whatever lies beneath visible.
    if (selected) {
        painter.fillRect(rect, backgroundColor(true));
    }
    if (pressed)
        paintPressed(painter, rect);
    const QRectF icon = endIconRect(rect, information);
    // Without a paint device, the ratio falls back to 1.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = TintedSvgCache::pixmap(endIconPath(information), icon.size().toSize(),
                                              endIconTint(information, selected), dpr);
    // A null pixmap from the cache is skipped rather than drawn.
    if (!pm.isNull()) {
        painter.drawPixmap(icon.topLeft(), pm);
    }
}

} // namespace kestrio
