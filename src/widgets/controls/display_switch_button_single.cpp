#include "widgets/controls/display_switch_button_single.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/half_rounded_rect.h"
#include "widgets/controls/icon_label_row.h"
#include "widgets/controls/kit_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kestrio {

namespace {
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 4;
constexpr double kIconSize = 16;
constexpr double kGap = 8;
constexpr double kTextSize = 13;
constexpr double kRadius = 8;
} // namespace

DisplaySwitchButtonSingle::DisplaySwitchButtonSingle(bool selected, const KitIcon &icon, const QString &label, bool left,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_selected(selected)
    , m_icon(icon)
    , m_label(label)
    , m_left(left)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor DisplaySwitchButtonSingle::boxColor() const
{
    return m_selected ? currentTheme().colorScheme.primary : kit::extras().lightButtonBackgroundColor;
}

QColor DisplaySwitchButtonSingle::contentColor() const
{
    return m_selected ? QColor(Qt::white) : currentTheme().colorScheme.primary;
}

QFont DisplaySwitchButtonSingle::labelFont() const
{
    QFont f = currentTheme().textTheme.labelLarge.font();
    f.setPixelSize(static_cast<int>(kTextSize));
    return f;
}

QSize DisplaySwitchButtonSingle::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    return {static_cast<int>(std::ceil(kIconSize + kGap + fm.horizontalAdvance(m_label))) + 2 * kPaddingX,
            static_cast<int>(std::ceil(std::max(kIconSize, fm.height()))) + 2 * kPaddingY};
}

QSize DisplaySwitchButtonSingle::minimumSizeHint() const
{
    return {static_cast<int>(kIconSize) + 2 * kPaddingX, sizeHint().height()};
}

void DisplaySwitchButtonSingle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    p.fillPath(halfRoundedRect(r, kRadius, m_left), boxColor());
    const QRectF inner = r.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    const QFont font = labelFont();
    const IconLabelRow row =
        IconLabelRow::centred(inner, kIconSize, kGap, QFontMetricsF(font).horizontalAdvance(m_label));
    m_icon.paint(p, row.icon, kIconSize, contentColor());
    ElidedLabel::paint(p, row.label, m_label, font, contentColor(), 1, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kestrio
