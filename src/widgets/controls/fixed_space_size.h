#pragma once

#include <QString>

namespace kestrio {

// The kit's gaps: tiny 4, small 8, compact 12, normal 16, big 24, huge 48.
enum class FixedSpaceSize { tiny, small, compact, normal, big, huge };

// The amount under the current theme.
double fixedSpaceAmount(FixedSpaceSize size);

// "FixedSpaceSize.tiny" and so on.
QString toString(FixedSpaceSize size);

} // namespace kestrio
