/*
 * Paints the outlined button from its params: a rounded surface bordered in the theme's outline
 * colour, then a centred row of icon, gap and one-line label. The size hints are built from the
 * same icon size, label font, gap and padding that painting uses, so the measured and drawn rows
 * agree. Colours fall back to the theme when the params leave them invalid.
 */
#include "widgets/controls/default_outlined_button.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/icon_label_row.h"
#include "widgets/controls/kit_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kestrio {

namespace {
constexpr int kOutlinedMinWidth = 56;
constexpr int kOutlinedMinHeight = 28;
} // namespace

DefaultOutlinedButton::DefaultOutlinedButton(const DefaultOutlinedButtonParams &params, QWidget *parent)
    : PaintedButton(parent)
    , m_params(params)
{
    setText(params.label);
    setOnPressed(params.onPressed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QMargins DefaultOutlinedButton::padding() const
{
    // Unset padding means 16 left and right and 0 above and below.
    return m_params.padding.value_or(QMargins(16, 0, 16, 0));
}

QColor DefaultOutlinedButton::borderColor() const
{
    const Theme &t = currentTheme();
    // The outline colour comes from the theme extras when there are any, else the divider colour.
    return t.extras ? t.extras->outlineColor : t.dividerColor;
}

QFont DefaultOutlinedButton::labelFont() const
{
    QFont f = currentTheme().textTheme.labelLarge.font();
    // The scaled size is floored at 1 pixel, so a zero or negative fontSize still gives a usable
    // font.
    f.setPixelSize(std::max(1, kit::px(m_params.fontSize)));
    f.setWeight(QFont::Black);
    return f;
}

QSize DefaultOutlinedButton::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    const double gap = kit::extras().spacingSmall;
    const double content = m_params.iconSize + gap + fm.horizontalAdvance(m_params.label);
    const QMargins pad = padding();
    // With the default padding, icon 24, a 60-wide label and a font 17 high: width ceil(84 + gap)
    // + 32, height 24, which expandedTo raises to 28.
    const double height = std::max(m_params.iconSize, fm.height());
    return QSize(static_cast<int>(std::ceil(content)) + pad.left() + pad.right(),
                 static_cast<int>(std::ceil(height)) + pad.top() + pad.bottom())
        .expandedTo({kOutlinedMinWidth, kOutlinedMinHeight});
}

QSize DefaultOutlinedButton::minimumSizeHint() const
{
    // The label may shrink down to nothing; the icon stays.
    const QMargins pad = padding();
    // The width keeps room for the icon and the horizontal padding; the label's advance is left
    // out so it can elide to nothing.
    return QSize(kit::px(m_params.iconSize) + pad.left() + pad.right(), sizeHint().height());
}

void DefaultOutlinedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const Theme &t = currentTheme();
    const double radius = kit::extras().radiusSmall;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    const QColor background =
        m_params.backgroundColor.isValid() ? m_params.backgroundColor : t.colorScheme.background;
    // Disabled, a fixed colour replaces the foreground; an invalid foreground falls back to the
    // primary colour below.
    const QColor fg = isEnabled() ? m_params.foregroundColor : QColor::fromRgba(0x61000000);
    paintSurface(p, shape, background, fg.isValid() ? fg : t.colorScheme.primary, borderColor());

    // A row of minimal width, centred: icon, gap, label.
    const QRectF inner = QRectF(rect()).marginsRemoved(QMarginsF(padding()));
    const QFont font = labelFont();
    const QFontMetricsF fm(font);
    const double gap = kit::extras().spacingSmall;
    const double iconSize = m_params.iconSize;
    const IconLabelRow row =
        IconLabelRow::centred(inner, iconSize, gap, fm.horizontalAdvance(m_params.label));
    // Enabled, the icon is drawn in the primary colour whatever foregroundColor is; disabled, in
    // the fixed disabled colour.
    m_params.icon.paint(p, row.icon, iconSize, isEnabled() ? t.colorScheme.primary : fg);
    ElidedLabel::paint(p, row.label, m_params.label, font, fg.isValid() ? fg : t.colorScheme.primary, 1,
                       Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kestrio
