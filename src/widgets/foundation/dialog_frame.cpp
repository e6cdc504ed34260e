/*
 * Lays the content in a margin-free column and paints a white, antialiased rounded rectangle
 * behind it, taking on the content's accessible name and description.
 */
#include "widgets/foundation/dialog_frame.h"

#include <QPainter>
#include <QVBoxLayout>

namespace kestrio {

DialogFrame::DialogFrame(QWidget *content, double radius, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_radius(radius)
{
    // The frame stands for the dialog it frames.
    setAccessibleName(content->accessibleName());
    setAccessibleDescription(content->accessibleDescription());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
}

void DialogFrame::setRadius(double radius)
{
    m_radius = radius;
    // Only painting uses the radius, so a repaint is enough and no relayout is needed.
    update();
}

void DialogFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(rect(), m_radius, m_radius);
}

} // namespace kestrio
