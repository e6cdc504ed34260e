#pragma once

#include <QString>

namespace kestrio {

// The kit's paddings, with the amounts of the first five gap sizes.
enum class FixedPaddingSize { tiny, small, compact, normal, big };

// The amount under the current theme; a theme without extras uses `ownAmount`.
double fixedPaddingAmount(FixedPaddingSize size);

// The amount the value carries itself: 4, 8, 12, 16, 24.
double fixedPaddingOwnAmount(FixedPaddingSize size);

// "FixedPaddingSize.tiny" and so on.
QString toString(FixedPaddingSize size);

} // namespace kestrio
