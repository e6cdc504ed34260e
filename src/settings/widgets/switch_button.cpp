/*
 * Paints one segment of the switch. An active segment gets a rounded primary-colour fill under
 * white heavy text, and an inactive one gets grey medium text. The segment takes no mouse input
 * itself.
 */
#include "settings/widgets/switch_button.h"

#include "theme/apply_theme.h"
#include "widgets/controls/kit_style.h"

#include <QPainter>

namespace kestrio {

namespace {

constexpr int kHorizontalPadding = 16;
constexpr int kVerticalPadding = 8;

} // namespace

SwitchButton::SwitchButton(bool active, const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_active(active)
    // A segment's label is one line: a catalogue text that ends in a line break (the French
    // "off") would otherwise be laid out as two lines and sit above the middle.
    , m_text(text.simplified())
{
    // Mouse events pass through to the widget beneath, so a segment never takes a tap itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(m_text);
}

void SwitchButton::setActive(bool active)
{
    // Repaints only on a real change.
    if (active == m_active)
        return;
    m_active = active;
    update();
}

QColor SwitchButton::textColor() const
{
    return m_active ? QColor(Qt::white) : kit::extras().greyColor;
}

QFont SwitchButton::textFont() const
{
    QFont f = font();
    f.setPixelSize(kFontSize);
    f.setWeight(QFont::Weight(m_active ? 900 : 500));
    return f;
}

QSize SwitchButton::sizeHint() const
{
    // Measured at the heavy weight whatever the state, so a segment keeps one size when it
    // switches between active and inactive.
    QFont bold = textFont();
    bold.setWeight(QFont::Weight(900));
    const QFontMetrics metrics(bold);
    return QSize(metrics.horizontalAdvance(m_text) + 2 * kHorizontalPadding,
                 metrics.height() + 2 * kVerticalPadding);
}

QSize SwitchButton::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout cannot squeeze the label below its full width.
    return sizeHint();
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_active) {
        const double radius = kit::extras().radiusSmall;
        painter.setPen(Qt::NoPen);
        painter.setBrush(currentTheme().primaryColor);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    painter.setFont(textFont());
    painter.setPen(textColor());
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

} // namespace kestrio
