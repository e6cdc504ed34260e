#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kestrio {

// A rectangle rounded on its outer side only: the left corners for the left half of a
// toggle, the right corners for the right half.
inline QPainterPath halfRoundedRect(const QRectF &r, double radius, bool leftSide)
{
    QPainterPath path;
    const double d = 2 * std::min({radius, r.width() / 2, r.height() / 2});
    if (leftSide) {
        path.moveTo(r.right(), r.top());
        path.lineTo(r.left() + d / 2, r.top());
        path.arcTo(QRectF(r.left(), r.top(), d, d), 90, 90);
        path.lineTo(r.left(), r.bottom() - d / 2);
        path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 180, 90);
        path.lineTo(r.right(), r.bottom());
    } else {
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right() - d / 2, r.top());
        path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
        path.lineTo(r.right(), r.bottom() - d / 2);
        path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
        path.lineTo(r.left(), r.bottom());
    }
    path.closeSubpath();
    return path;
}

} // namespace kestrio
