/*
 * Draws a text button, filled or outlined, whose colours, radius, padding and font all derive from
 * a stored copy of DefaultButtonParams. The label is a single line by default. With flexibleLabel
 * it wraps, the size policy advertises height-for-width, and heightForWidth measures the wrapped
 * text at the width offered. sizeHint measures the label on one line at unbounded width.
 * paintEvent draws laidOutLabel() inside labelRect(), the same layout the public accessors return.
 */
#include "widgets/controls/default_button.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrio {

namespace {

// The toolkit's least button size at the desktop's compact density.
constexpr int kMinWidth = 56;
// Together with kMinWidth, this is the floor for sizeHint, minimumSizeHint and heightForWidth.
constexpr int kMinHeight = 28;

} // namespace

DefaultButton::DefaultButton(const DefaultButtonParams &params, QWidget *parent)
    : PaintedButton(parent)
    , m_params(params)
{
    setText(params.label);
    setOnPressed(params.onPressed);
    // A label that may wrap needs the height its lines take at the width given: a fixed
    // height would hold the button at one line's, whatever its height for that width.
    QSizePolicy policy(params.shrink ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                       params.flexibleLabel ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    policy.setHeightForWidth(params.flexibleLabel);
    setSizePolicy(policy);
}

void DefaultButton::setLabel(const QString &label)
{
    // The stored params are updated so later measurements use the new text. updateGeometry is
    // needed because the size hint depends on the label.
    m_params.label = label;
    setText(label);
    updateGeometry();
    update();
}

QColor DefaultButton::backgroundColor() const
{
    // Disabled, an outlined button drops a given fill for white, as the filled form drops its
    // colour for grey.
    if (m_params.outlined) {
        // Disabled, or given no fill, an outlined button uses the scheme's background colour.
        if (!isEnabled() || !m_params.backgroundColor.isValid()) {
            return currentTheme().colorScheme.background;
        }
        return m_params.backgroundColor;
    }
    if (!isEnabled()) {
        // A disabled filled button ignores any given fill and uses this fixed colour.
        return QColor::fromRgba(0x1F000000);
    }
    if (m_params.backgroundColor.isValid()) {
        return m_params.backgroundColor;
    }
    return currentTheme().colorScheme.primary;
}

QColor DefaultButton::foregroundColor() const
{
    const Theme &t = currentTheme();
    if (!isEnabled()) {
        return QColor::fromRgba(0x61000000);
    }
    if (m_params.foregroundColor.isValid()) {
        return m_params.foregroundColor;
    }
    // Default foregrounds are primary on an outlined button and onPrimary on a filled one.
    return m_params.outlined ? t.colorScheme.primary : t.colorScheme.onPrimary;
}

QColor DefaultButton::borderColor() const
{
    // The toolkit's default outline.
    return m_params.outlined ? QColor::fromRgba(0x1F000000) : QColor();
}

double DefaultButton::radius() const
{
    if (m_params.outlined) {
        // The outlined form ignores the radius parameter.
        return 16;
    }
    // An unset radius falls back to the theme's radiusNormal.
    return m_params.radius.value_or(kit::extras().radiusNormal);
}

int DefaultButton::padding() const
{
    return kit::px(fixedPaddingAmount(m_params.paddingSize));
}

QFont DefaultButton::labelFont() const
{
    QFont f = currentTheme().textTheme.labelLarge.font();
    // The pixel size goes through kit::px and is kept at least 1, so a zero or negative fontSize
    // still gives a usable font. The weight is clamped to 100–900.
    f.setPixelSize(std::max(1, kit::px(m_params.fontSize)));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(m_params.fontWeight, 100, 900)));
    return f;
}

QSize DefaultButton::sizeHint() const
{
    // Measured as one line at infinite width. For example, text of 80.4 × 25.2 with padding 8
    // gives 81 + 16 by 26 + 16 = 97 × 42, which is above the 56 × 28 floor.
    const QSizeF text =
        ElidedLabel::measure(m_params.label, labelFont(), 1, std::numeric_limits<qreal>::infinity());
    const int pad = padding();
    return QSize(static_cast<int>(std::ceil(text.width())) + 2 * pad,
                 static_cast<int>(std::ceil(text.height())) + 2 * pad)
        .expandedTo({kMinWidth, kMinHeight});
}

QSize DefaultButton::minimumSizeHint() const
{
    if (!m_params.flexibleLabel) {
        // Without wrapping, the button cannot go narrower than its one-line label.
        return sizeHint();
    }
    // A wrapping button may narrow to kMinWidth, and heightForWidth then supplies the taller
    // height.
    return QSize(kMinWidth, sizeHint().height());
}

bool DefaultButton::hasHeightForWidth() const
{
    return m_params.flexibleLabel;
}

int DefaultButton::heightForWidth(int width) const
{
    const int pad = padding();
    // Uses the same line limit of 0 that laidOutLabel uses for a flexible label. The width is
    // floored at 1 so padding wider than the button never gives a non-positive measure width.
    const QSizeF text = ElidedLabel::measure(m_params.label, labelFont(), 0, std::max(1, width - 2 * pad));
    return std::max(kMinHeight, static_cast<int>(std::ceil(text.height())) + 2 * pad);
}

void DefaultButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPainterPath shape;
    const QRectF r = QRectF(rect());
    shape.addRoundedRect(r, radius(), radius());
    const QColor fg = foregroundColor();
    paintSurface(p, shape, backgroundColor(), fg, borderColor());
    // The label is centred within the padded rect, wrapped or single-line as laidOutLabel decides.
    laidOutLabel().paint(p, labelRect(), fg, Qt::AlignCenter);
}

QRectF DefaultButton::labelRect() const
{
    const int pad = padding();
    return QRectF(rect()).adjusted(pad, pad, -pad, -pad);
}

WrappedText DefaultButton::laidOutLabel() const
{
    return WrappedText::layOut(m_params.label, labelFont(), labelRect().width(),
                               m_params.flexibleLabel ? 0 : 1);
}

} // namespace kestrio
