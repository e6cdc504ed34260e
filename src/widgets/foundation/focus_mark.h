#pragma once

#include <QRectF>

class QPainter;
class QPainterPath;

namespace kestrio {

// The keyboard focus mark of every control: a ring in the primary colour with a white
// ring inside it, so that it shows on light surfaces and on filled buttons alike.
void paintFocusMark(QPainter &painter, const QRectF &bounds, double radius);
// The same ring along a shape (a rounded or stadium button), inside it.
void paintFocusMark(QPainter &painter, const QPainterPath &shape);

} // namespace kestrio
