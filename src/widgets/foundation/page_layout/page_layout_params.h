#pragma once

#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/page_layout/layout_data_data.h"

#include <optional>

namespace kestrio {

struct ThemeExtras;

// The numbers the page geometry depends on.
struct PageLayoutParams {
    double sideColumnMinWidth = 288;
    double sideColumnMaxWidth = 420;
    // Without theme extras the page is capped only at 2000.
    double pageMaxWidth = 2000;
    double mainColumnMinWidth = 312;
    double mainColumnLargeWidth = 800;
    double sideColumnFraction = 0.333;

    static PageLayoutParams fromExtras(const std::optional<ThemeExtras> &extras);

    // The geometry for an available width (infinity for an unbounded one).
    LayoutDataData compute(double availableWidth, LayoutVariant variant) const;
};

} // namespace kestrio
