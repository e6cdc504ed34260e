#include "widgets/controls/segmented_switch.h"

#include "widgets/controls/kit_style.h"
#include "widgets/controls/switch_segment.h"
#include "widgets/foundation/accessibility/switch_accessible.h"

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
    m_left->setOn(side == SwitchButtonActiveSide::left);
    m_right->setOn(side == SwitchButtonActiveSide::right);
    update();
    SwitchAccessible::tellSideOn(this);
}

void SegmentedSwitch::focusInEvent(QFocusEvent *event)
{
    PaintedButton::focusInEvent(event);
    // After Qt has told a screen reader of the switch, which it does once this returns.
    QMetaObject::invokeMethod(
        this, [this] { SwitchAccessible::tellSideOn(this); }, Qt::QueuedConnection);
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
