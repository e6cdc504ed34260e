#include "widgets/controls/default_switch_button_single.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/half_rounded_rect.h"
#include "widgets/controls/kit_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kestrio {

namespace {
constexpr int kPadding = 8;
constexpr double kRadius = 12;
} // namespace

DefaultSwitchButtonSingle::DefaultSwitchButtonSingle(bool active, const QString &label, DefaultSwitchButtonSide side,
                                                     const QColor &sideColor, const QColor &plainColor,
                                                     const QColor &accentColor, QWidget *parent)
    : QWidget(parent)
    , m_active(active)
    , m_label(label)
    , m_side(side)
    , m_sideColor(sideColor)
    , m_plainColor(plainColor)
    , m_accentColor(accentColor)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QColor DefaultSwitchButtonSingle::boxColor() const
{
    return m_active ? m_sideColor : m_plainColor;
}

QColor DefaultSwitchButtonSingle::labelColor() const
{
    return m_active ? m_plainColor : m_accentColor;
}

QFont DefaultSwitchButtonSingle::labelFont() const
{
    const Theme &t = currentTheme();
    return t.textTheme.titleLarge.font();
}

QSize DefaultSwitchButtonSingle::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    return {static_cast<int>(std::ceil(fm.horizontalAdvance(m_label))) + 2 * kPadding,
            static_cast<int>(std::ceil(fm.height())) + 2 * kPadding};
}

QSize DefaultSwitchButtonSingle::minimumSizeHint() const
{
    return {2 * kPadding, sizeHint().height()};
}

void DefaultSwitchButtonSingle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    if (boxColor().isValid()) {
        p.fillPath(halfRoundedRect(r, kRadius, m_side == DefaultSwitchButtonSide::left), boxColor());
    }
    ElidedLabel::paint(p, r.adjusted(kPadding, kPadding, -kPadding, -kPadding), m_label, labelFont(), labelColor(), 1,
                       Qt::AlignCenter);
}

} // namespace kestrio
