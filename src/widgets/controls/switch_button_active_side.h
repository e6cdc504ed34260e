#pragma once

#include <QString>

namespace kestrio {

enum class SwitchButtonActiveSide { left, right };

// "SwitchButtonActiveSide.left" / "SwitchButtonActiveSide.right".
inline QString toString(SwitchButtonActiveSide side)
{
    return side == SwitchButtonActiveSide::left ? QStringLiteral("SwitchButtonActiveSide.left")
                                                : QStringLiteral("SwitchButtonActiveSide.right");
}

} // namespace kestrio
