#include "widgets/controls/segmented_switch.h"

#include "widgets/controls/kit_style.h"
#include "widgets/controls/switch_segment.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace kestrio {

SegmentedSwitch::SegmentedSwitch(double radius, const QMargins &padding, QWidget *parent)
    : PaintedButton(parent)
    , m_radius(radius)
    , m_padding(padding)
{
}

void SegmentedSwitch::setSegments(SwitchSegment *left, SwitchSegment *right)
{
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
