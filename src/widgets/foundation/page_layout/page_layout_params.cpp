/*
 * Turns theme numbers into page geometry. `fromExtras` copies six numbers from the theme extras
 * when there are any, and otherwise keeps the struct defaults. `compute` caps the available width,
 * clamps the side column's share, and splits the width into one or two columns.
 */
#include "widgets/foundation/page_layout/page_layout_params.h"

#include "theme/theme_extras.h"

#include <algorithm>

namespace kestrio {

PageLayoutParams PageLayoutParams::fromExtras(const std::optional<ThemeExtras> &extras)
{
    PageLayoutParams p;
    if (extras) {
        p.sideColumnMinWidth = extras->sideColumnMinWidth;
        p.sideColumnMaxWidth = extras->sideColumnMaxWidth;
        p.pageMaxWidth = extras->pageMaxWidth;
        p.mainColumnMinWidth = extras->mainColumnMinWidth;
        p.mainColumnLargeWidth = extras->mainColumnLargeWidth;
        p.sideColumnFraction = extras->sideColumnFraction;
    }
    return p;
}

// Example with the defaults and 1200 wide: not capped, side = 1200 × 0.333 = 399.6, which lies
// within 288..420. The rest is 800.4 ≥ 312, so there are two columns, and mainColumnLarge is true
// since 800.4 ≥ 800.
LayoutDataData PageLayoutParams::compute(double availableWidth, LayoutVariant variant) const
{
    LayoutDataData d;
    double w = availableWidth;
    d.widthCapped = w > pageMaxWidth;
    if (d.widthCapped) {
        w = pageMaxWidth;
    }
    // Below the minimum gives the minimum, above the maximum the maximum (minimum first).
    double side = w * sideColumnFraction;
    if (side < sideColumnMinWidth) {
        side = sideColumnMinWidth;
    } else if (side > sideColumnMaxWidth) {
        side = sideColumnMaxWidth;
    }
    const double rest = w - side;
    // A variant other than wide always gives one column, whatever the width.
    if (variant == LayoutVariant::wide && rest >= mainColumnMinWidth) {
        d.mainColumnWidth = rest;
        d.sideColumnWidth = side;
        d.sideColumnShown = true;
    } else {
        d.mainColumnWidth = w;
        d.sideColumnWidth = 0;
        d.sideColumnShown = false;
    }
    // Measured on the width left beside a side column, even when no side column is shown.
    d.mainColumnLarge = rest >= mainColumnLargeWidth;
    d.totalWidth = w;
    return d;
}

} // namespace kestrio
