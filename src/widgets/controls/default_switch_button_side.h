/*
 * Names the two halves of a switch button and gives each a fixed text form: the type name and the
 * value joined by a dot.
 */
#pragma once

#include <QString>

namespace kestrio {

enum class DefaultSwitchButtonSide { left, right };

// "DefaultSwitchButtonSide.left" / "DefaultSwitchButtonSide.right".
inline QString toString(DefaultSwitchButtonSide side)
{
    return side == DefaultSwitchButtonSide::left ? QStringLiteral("DefaultSwitchButtonSide.left")
                                                 : QStringLiteral("DefaultSwitchButtonSide.right");
}

} // namespace kestrio
