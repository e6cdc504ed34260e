/*
 * Draws a scan button: a barcode picture and a bold label centred as one row on a rounded primary
 * surface, with a focus ring over it. sizeHint and paintEvent measure that row the same way,
 * picture width plus a small gap plus label width, so the painted row fits the size the button
 * asks for.
 */
#include "scan/widgets/scan_button.h"

#include "scan/widgets/focus_ring.h"
#include "theme/apply_theme.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/tinted_svg_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace kestrio {

namespace {

const QString &picturePath()
{
    static const QString path = QStringLiteral(":/assets/graphics/barcode_wide.svg");
    return path;
}

constexpr int kPaddingX = 16;
constexpr int kPaddingY = 12;

} // namespace

ScanButton::ScanButton(std::function<void()> onPressed, QWidget *parent)
    : PaintedButton(parent)
{
    setText(label());
    setAccessibleName(label());
    setOnPressed(std::move(onPressed));
    new FocusRing(this, kRadius);
}

QFont ScanButton::labelFont() const
{
    QFont font = currentTheme().textTheme.labelLarge.font();
    font.setWeight(QFont::Bold);
    return font;
}

QSize ScanButton::pictureSize() const
{
    return TintedSvgCache::resolveSize(picturePath(), QSize(0, kPictureHeight));
}

QSize ScanButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const QSize picture = pictureSize();
    const double gap = kit::extras().spacingSmall;
    const double width = picture.width() + gap + metrics.horizontalAdvance(label());
    const double height = std::max<double>(picture.height(), metrics.height());
    // Each side is rounded up before the padding is added: a 24-wide picture, an 8 gap and a 70.3
    // label give 102.3, rounded up to 103, plus 32, so 135 wide.
    return QSize(int(std::ceil(width)) + 2 * kPaddingX, int(std::ceil(height)) + 2 * kPaddingY);
}

QSize ScanButton::minimumSizeHint() const
{
    return sizeHint();
}

void ScanButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Theme &theme = currentTheme();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    const QColor foreground = theme.colorScheme.onPrimary;
    // When disabled, the surface is a translucent black instead of primary, while the picture and
    // the label keep the onPrimary colour.
    paintSurface(painter, shape, isEnabled() ? theme.colorScheme.primary : QColor::fromRgba(0x1F000000),
                 foreground);

    const QSize picture = pictureSize();
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const double gap = kit::extras().spacingSmall;
    const double rowWidth = picture.width() + gap + metrics.horizontalAdvance(label());
    // The row is centred when there is room; in a button narrower than the row plus its padding,
    // it starts at the left padding instead of moving further left.
    const double x = std::max<double>(kPaddingX, (width() - rowWidth) / 2);
    const QPixmap pixmap =
        TintedSvgCache::pixmap(picturePath(), picture, foreground, painter.device()->devicePixelRatioF());
    painter.drawPixmap(QPointF(x, (height() - picture.height()) / 2.0), pixmap);
    painter.setFont(font);
    painter.setPen(foreground);
    // One extra pixel of width keeps a fractional advance from clipping the last glyph.
    const QRectF textRect(x + picture.width() + gap, 0, metrics.horizontalAdvance(label()) + 1, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, label());
}

} // namespace kestrio
