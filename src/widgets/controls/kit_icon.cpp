/*
 * An icon is either a font glyph code point or an SVG path; each factory sets only one of them.
 * paint draws a glyph as text in the icon font, or an SVG as a pixmap tinted and cached by
 * TintedSvgCache, centred in the box either way.
 */
#include "widgets/controls/kit_icon.h"

#include "widgets/controls/kit_style.h"
#include "widgets/controls/tinted_svg_cache.h"

#include <QPainter>

namespace kestrio {

KitIcon KitIcon::glyph(char32_t codePoint)
{
    KitIcon icon;
    icon.m_codePoint = codePoint;
    return icon;
}

KitIcon KitIcon::svg(const QString &path)
{
    KitIcon icon;
    icon.m_path = path;
    return icon;
}

KitIcon KitIcon::pdf()
{
    return svg(QStringLiteral(":/assets/graphics/pdf.svg"));
}

KitIcon KitIcon::deleteOutline()
{
    return svg(QStringLiteral(":/assets/graphics/delete.svg"));
}

void KitIcon::paint(QPainter &painter, const QRectF &box, double size, const QColor &color) const
{
    if (isNull()) {
        return;
    }
    // The side is converted with kit::px and requested from the cache as a square.
    const int side = kit::px(size);
    if (isGlyph()) {
        painter.save();
        painter.setFont(kit::iconFont(size));
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter, kit::glyph(m_codePoint));
        painter.restore();
        return;
    }
    // The device pixel ratio lets the cache render at screen resolution; a painter with no device
    // uses 1.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = TintedSvgCache::pixmap(m_path, QSize(side, side), color, dpr);
    if (pm.isNull()) {
        return;
    }
    // The pixmap is centred by its logical size, not its pixel size, so at a ratio of 2 it still
    // covers the requested side.
    const QSizeF logical = pm.deviceIndependentSize();
    const QPointF topLeft(box.center().x() - logical.width() / 2, box.center().y() - logical.height() / 2);
    painter.drawPixmap(topLeft, pm);
}

} // namespace kestrio
