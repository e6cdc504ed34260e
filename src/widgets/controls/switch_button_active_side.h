#pragma once

#include <QString>

namespace kestrio {

// The side of a two-segment switch: the one shown active, or the side a segment sits on.
enum class SwitchButtonActiveSide { left, right };

// A segment's side is the same enumeration under the name the default switch's halves use.
using DefaultSwitchButtonSide = SwitchButtonActiveSide;

// "SwitchButtonActiveSide.left" / "SwitchButtonActiveSide.right".
inline QString toString(SwitchButtonActiveSide side)
{
    return side == SwitchButtonActiveSide::left ? QStringLiteral("SwitchButtonActiveSide.left")
                                                : QStringLiteral("SwitchButtonActiveSide.right");
}

} // namespace kestrio
