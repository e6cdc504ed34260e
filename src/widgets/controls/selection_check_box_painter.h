#pragma once

#include <QRectF>

class QPainter;

namespace kestrio {

// The check box of the selection rows: an 18 box in a 32 square, filled in the scheme's
// secondary colour with a white tick when ticked.
class SelectionCheckBoxPainter {
public:
    static constexpr int kSide = 32;
    static void paint(QPainter &painter, const QRectF &square, bool checked, bool enabled = true);
};

} // namespace kestrio
