#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>

#include <array>
#include <optional>

namespace kestrio {

// One bubble of the laboratory look: a start point, three cubic segments
// (control, control, end each) and, for some, a straight segment back to a
// start the third segment ends a hair short of; all in fractions of the frame.
struct CylinderBubble {
    bool closesWithLine = false;
    std::array<QPointF, 11> points{};
    // The highlight gradient runs from x1 to x2 at height y.
    double gradientX1 = 0;
    double gradientX2 = 0;
    double gradientY = 0;

    bool operator==(const CylinderBubble &) const = default;
};

// The bubbles as the resource table lists them, read on first use; none,
// with a warning, when the table cannot be read.
[[nodiscard]] const QList<CylinderBubble> &cylinderBubbles();
// Reads a table as it is stored; none when it is not one.
[[nodiscard]] std::optional<QList<CylinderBubble>> parseCylinderBubbles(const QByteArray &json);

} // namespace kestrio
