#pragma once

namespace kestrio {

// How the multi-select form lays out its options for a width W and a longest label L:
// N = W / (L + 48) rounded down, at most `maxColumns` (then the labels widen to
// W / maxColumns − 64); when not even one column fits, one column whose labels wrap
// within W − 48.
struct MultiSelectColumns {
    int count = 1;
    double minLabelWidth = 0;
    bool wrapLabels = false;

    static MultiSelectColumns compute(double width, double longestLabel, int maxColumns = 3);
    // Empty cells after `optionCount` options, up to the next multiple of the count.
    int emptyCells(int optionCount) const;
};

} // namespace kestrio
