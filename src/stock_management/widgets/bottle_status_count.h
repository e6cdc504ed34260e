#pragma once

#include <QRect>

class QPainter;

namespace kestrio {

// Three rows counting a group's full, in-use and empty cylinders, each the
// small status label with the count at the right end.
class BottleStatusCount {
public:
    static constexpr int kRowHeight = 32;

    [[nodiscard]] static int height() { return 3 * kRowHeight; }
    static void paint(QPainter &painter, const QRect &rect, int full, int inUse, int empty);
};

} // namespace kestrio
