/*
 * Draws a button as a row that holds a tinted picture and an optional one-line label, centred on a
 * rounded surface. The params constructor loads the picture from an SVG asset path. The protected
 * constructor takes a ready icon, fixes the picture size at 20, marks the icon form and may carry
 * a label style. padding(), labelFont() and labelWidth() feed both the size hints and paintEvent,
 * so the row that is measured is the row that is drawn. When the widget is narrower than its hint,
 * labelWidth() shrinks the label's room, and shownLabel() and paintEvent elide the label to that
 * room.
 */
#include "widgets/controls/colored_svg_asset_button.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kestrio {

namespace {
// Floor for both size hints, so a small picture with no label still gives a 32 × 32 button.
constexpr int kMinSide = 32;
// The space between picture and label, counted the same way in sizeHint, labelWidth and the
// label's x position in paintEvent.
constexpr double kLabelGap = 4;
} // namespace

ColoredSvgAssetButton::ColoredSvgAssetButton(const ColoredSvgAssetButtonParams &params, QWidget *parent)
    : PaintedButton(parent)
    , m_icon(KitIcon::svg(params.assetPath))
    , m_foreground(params.foregroundColor)
    , m_background(params.backgroundColor)
    , m_label(params.label)
    , m_pictureSize(params.pictureSize)
{
    setText(params.label);
    setOnPressed(params.onPressed);
    // The fixed vertical policy holds the height at sizeHint's height. The width may still shrink
    // toward minimumSizeHint, with labelWidth eliding the label to fit.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ColoredSvgAssetButton::ColoredSvgAssetButton(const KitIcon &icon, const QColor &foreground,
                                             const QColor &background, std::function<void()> onPressed,
                                             const QString &label, const std::optional<TextStyle> &labelStyle,
                                             QWidget *parent)
    : PaintedButton(parent)
    , m_icon(icon)
    , m_foreground(foreground)
    , m_background(background)
    , m_label(label)
    , m_pictureSize(20)
    , m_iconForm(true)
    , m_labelStyle(labelStyle)
{
    setText(label);
    setOnPressed(std::move(onPressed));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QMargins ColoredSvgAssetButton::padding() const
{
    const ThemeExtras &e = kit::extras();
    const int vertical = kit::px(e.spacingSmall);
    // Horizontal padding is compact in the icon form or when there is a label, and spacingSmall
    // only for a bare picture. Vertical padding is always spacingSmall.
    const int horizontal = kit::px(m_iconForm || !m_label.isEmpty() ? e.spacingCompact : e.spacingSmall);
    return {horizontal, vertical, horizontal, vertical};
}

QColor ColoredSvgAssetButton::backgroundColor() const
{
    // Disabled takes precedence over any background given in the params.
    if (!isEnabled()) {
        return QColor::fromRgba(0x1F000000);
    }
    // An invalid background, which is the params default, falls back to the theme's primary
    // colour.
    return m_background.isValid() ? m_background : currentTheme().colorScheme.primary;
}

QFont ColoredSvgAssetButton::labelFont() const
{
    // Only the protected constructor sets a label style, so the params form always uses
    // titleMedium.
    if (m_labelStyle) {
        return m_labelStyle->font();
    }
    return currentTheme().textTheme.titleMedium.font();
}

QSize ColoredSvgAssetButton::sizeHint() const
{
    const QMargins pad = padding();
    double width = m_pictureSize;
    double height = m_pictureSize;
    if (!m_label.isEmpty()) {
        const QFontMetricsF fm(labelFont());
        // For example, a 20 picture with a label advance of 50.3 gives a width of 74.3. The height
        // becomes the font height if that is taller than the picture.
        width += kLabelGap + fm.horizontalAdvance(m_label);
        height = std::max(height, fm.height());
    }
    // Ceiling before adding padding, so a fractional text width is never truncated; then both
    // sides are raised to at least kMinSide.
    return QSize(static_cast<int>(std::ceil(width)) + pad.left() + pad.right(),
                 static_cast<int>(std::ceil(height)) + pad.top() + pad.bottom())
        .expandedTo({kMinSide, kMinSide});
}

QSize ColoredSvgAssetButton::minimumSizeHint() const
{
    const QMargins pad = padding();
    // The minimum keeps room only for the picture and padding, so the label may shrink to nothing.
    // The height matches sizeHint, as the vertical policy is fixed.
    return QSize(kit::px(m_pictureSize) + pad.left() + pad.right(), sizeHint().height())
        .expandedTo({kMinSide, kMinSide});
}

double ColoredSvgAssetButton::labelWidth() const
{
    if (m_label.isEmpty()) {
        return 0;
    }
    // For example, width 100, padding 8 on each side, picture 20 and gap 4 leave 60. A label with
    // an advance of 75 is cut to 60, one of 40 keeps 40, and negative room gives 0.
    const double room = width() - padding().left() - padding().right() - m_pictureSize - kLabelGap;
    return std::min(std::max(0.0, room), QFontMetricsF(labelFont()).horizontalAdvance(m_label));
}

QString ColoredSvgAssetButton::shownLabel() const
{
    if (m_label.isEmpty()) {
        return {};
    }
    // The +1 matches the rect width paintEvent passes to ElidedLabel::paint, so this reports the
    // same cut text that is painted. value(0) yields an empty string if no line comes back.
    return ElidedLabel::lines(m_label, labelFont(), 1, labelWidth() + 1).value(0);
}

void ColoredSvgAssetButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double radius = kit::extras().radiusSmall;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    // When disabled, both picture and label use this fixed colour instead of the given foreground.
    const QColor fg = isEnabled() ? m_foreground : QColor::fromRgba(0x61000000);
    paintSurface(p, shape, backgroundColor(), fg);

    const QRectF inner = QRectF(rect()).marginsRemoved(QMarginsF(padding()));
    const double shownWidth = labelWidth();
    const double rowWidth = m_pictureSize + (m_label.isEmpty() ? 0 : kLabelGap + shownWidth);
    // Centres the picture-gap-label row inside the padding. When the row is wider than the inner
    // rect, the max pins it to the left edge instead of pushing it into the padding.
    const double x = inner.left() + std::max(0.0, (inner.width() - rowWidth) / 2);
    const QRectF pictureBox(x, inner.center().y() - m_pictureSize / 2, m_pictureSize, m_pictureSize);
    m_icon.paint(p, pictureBox, m_pictureSize, fg);
    if (!m_label.isEmpty()) {
        // A label style's colour applies only while enabled; disabled, the label takes the same
        // colour as the picture.
        const QColor labelColor = m_labelStyle && isEnabled() ? m_labelStyle->color : fg;
        ElidedLabel::paint(
            p, QRectF(pictureBox.right() + kLabelGap, inner.top(), shownWidth + 1, inner.height()), m_label,
            labelFont(), labelColor, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace kestrio
