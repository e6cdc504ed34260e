#pragma once

#include <QString>

namespace kestrio {

// Divider thicknesses; the views use small (1) and medium (2).
enum class LineDividerSize { hair, small, medium, large };

// 0.5, 1, 2, 4.
double lineDividerThickness(LineDividerSize size);

// "LineDividerSize.hair" and so on.
QString toString(LineDividerSize size);

} // namespace kestrio
