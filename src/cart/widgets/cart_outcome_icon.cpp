/*
 * Paints a round outcome mark at its fixed square size: a circle in the given colour holding a
 * check stroke for success, or an upright bar over a filled dot otherwise. Every coordinate is a
 * fraction of the size, so the mark scales with it.
 */
#include "cart/widgets/cart_outcome_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrio {

CartOutcomeIcon::CartOutcomeIcon(bool success, const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , m_success(success)
    , m_color(color)
    , m_size(size)
{
    setFixedSize(size, size);
}

void CartOutcomeIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = m_size;
    // The stroke is 8% of the side; at the default 110 px that is 8.8 px.
    const double w = s * 0.08;
    QPen pen(m_color, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The circle is inset by the pen width so the thick stroke stays inside the widget.
    p.drawEllipse(QRectF(w, w, s - 2 * w, s - 2 * w));
    if (m_success) {
        QPainterPath check;
        check.moveTo(s * 0.30, s * 0.52);
        check.lineTo(s * 0.45, s * 0.66);
        check.lineTo(s * 0.72, s * 0.38);
        p.drawPath(check);
    } else {
        p.drawLine(QPointF(s / 2, s * 0.28), QPointF(s / 2, s * 0.58));
        p.setBrush(m_color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(s / 2, s * 0.72), w * 0.7, w * 0.7);
    }
}

} // namespace kestrio
