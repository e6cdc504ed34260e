#include "widgets/controls/segmented_switch.h"

#include "widgets/controls/kit_style.h"
#include "widgets/controls/switch_segment.h"
#include "widgets/foundation/accessibility/switch_accessible.h"
#include "widgets/foundation/accessibility/tell_reader.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace kestrio {

SegmentedSwitch::SegmentedSwitch(double radius, const QMargins &padding, QWidget *parent)
    : PaintedButton(parent)
    , m_radius(radius)
    , m_padding(padding)
{
    SwitchAccessible::mark(this);
}

SwitchButtonActiveSide SegmentedSwitch::shownSide() const
{
    return m_right && m_right->isOn() ? SwitchButtonActiveSide::right : SwitchButtonActiveSide::left;
}

void SegmentedSwitch::showSide(SwitchButtonActiveSide side)
{
    if (!m_left || !m_right || side == shownSide())
        return;
    SwitchSegment *on = side == SwitchButtonActiveSide::left ? m_left : m_right;
    SwitchSegment *off = on == m_left ? m_right : m_left;
    // A reader hears of the side turned on as the side it comes to, and of the other's
    // change once it has left it: a change of the side it is on would be spoken as well.
    on->setOn(true);
    SwitchAccessible::tellSide(this, on);
    off->setOn(false);
    update();
}

void SegmentedSwitch::focusInEvent(QFocusEvent *event)
{
    PaintedButton::focusInEvent(event);
    // The side that is on, after the switch itself.
    TellReader::onceKeysToldOf(this, [this] {
        if (m_left && m_right)
            SwitchAccessible::tellSide(this, m_left->isOn() ? m_left : m_right);
    });
}

void SegmentedSwitch::setSegments(SwitchSegment *left, SwitchSegment *right)
{
    m_left = left;
    m_right = right;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(m_padding);
    row->setSpacing(0);
    row->addWidget(left);
    row->addWidget(right);
    setAccessibleName(left->label() + QStringLiteral(" | ") + right->label());
}

void SegmentedSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    paintSurface(p, shape, backgroundColor(), currentTheme().colorScheme.primary, borderColor());
}

} // namespace kestrio
