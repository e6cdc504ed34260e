#pragma once

#include <QRectF>

namespace kestrio {

// An icon and a one-line label side by side, the pair as narrow as it can be and centred
// in the area (from its left edge when wider); the label gets what room the icon and the
// gap leave, at most its own advance.
struct IconLabelRow {
    QRectF icon;
    // One wider than the label's width, so that rounding never elides it.
    QRectF label;

    static IconLabelRow centred(const QRectF &area, double iconSize, double gap, double labelAdvance);
};

} // namespace kestrio
