/*
 * Shows a CylinderPainter in the largest box of the fixed aspect that fits the widget, and lets
 * layouts derive its height from its width.
 */
#include "product_information/widgets/cylinder_widget.h"

#include <QPainter>

#include <cmath>

namespace kestrio {

CylinderWidget::CylinderWidget(CylinderPainter painter, QWidget *parent)
    : QWidget(parent)
    , m_painter(std::move(painter))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CylinderWidget::setPainter(const CylinderPainter &painter)
{
    // Relies on CylinderPainter equality, so setting the same painter again does not repaint.
    if (painter == m_painter)
        return;
    m_painter = painter;
    update();
}

QSize CylinderWidget::sizeHint() const
{
    return {123, 112};
}

int CylinderWidget::heightForWidth(int width) const
{
    // For example, a width of 246 gives a height of 224.
    return static_cast<int>(std::round(width / kAspectRatio));
}

void CylinderWidget::paintEvent(QPaintEvent *)
{
    // The largest 123 : 112 box inside the widget, at its bottom centre.
    double w = width();
    double h = w / kAspectRatio;
    // When the widget is too short for its width, the height limits the box and the width shrinks
    // to keep the ratio.
    if (h > height()) {
        h = height();
        w = h * kAspectRatio;
    }
    QPainter painter(this);
    painter.translate((width() - w) / 2, height() - h);
    m_painter.paint(painter, QSizeF(w, h));
}

} // namespace kestrio
