/*
 * Works out how many option columns fit a width, how wide their labels must be, and how many empty
 * cells pad the last line.
 */
#include "widgets/controls/multi_select_columns.h"

#include "widgets/controls/selection_widget.h"

#include <algorithm>
#include <cmath>

namespace kestrio {

MultiSelectColumns MultiSelectColumns::compute(double width, double longestLabel, int maxColumns)
{
    constexpr double kChrome = SelectionWidget::kChrome;
    constexpr double kLineSpare = 16;
    MultiSelectColumns out;
    const double cell = longestLabel + kChrome;
    // A cell of 0 forces n above maxColumns, so the capped branch is taken. For example, width 600
    // with a cell of 150 gives n = 4, which a maxColumns of 3 caps.
    const int n = cell > 0 ? static_cast<int>(std::floor(width / cell)) : maxColumns + 1;
    out.minLabelWidth = longestLabel;
    if (n > maxColumns) {
        out.count = maxColumns;
        // Capped columns share the width evenly, and the label gets what remains after the chrome
        // and the line spare.
        out.minLabelWidth = width / maxColumns - kChrome - kLineSpare;
    } else if (n < 1) {
        // Narrower than one column: no division by zero; the labels wrap instead.
        out.count = 1;
        out.minLabelWidth = std::max(0.0, width - kChrome);
        out.wrapLabels = true;
    } else {
        out.count = n;
    }
    return out;
}

int MultiSelectColumns::emptyCells(int optionCount) const
{
    if (count <= 0) {
        return 0;
    }
    const int rest = optionCount % count;
    // For example, 7 options in 3 columns leave a rest of 1, so 2 empty cells.
    return rest == 0 ? 0 : count - rest;
}

} // namespace kestrio
