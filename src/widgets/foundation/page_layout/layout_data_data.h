#pragma once

namespace kestrio {

// The geometry of one page as PageLayout works it out from the page's width.
struct LayoutDataData {
    double mainColumnWidth = 0;
    // 0 when no side column is shown.
    double sideColumnWidth = 0;
    bool sideColumnShown = false;
    // The width less the side column's is at least the large main column width.
    bool mainColumnLarge = false;
    // The content width, at most the page maximum.
    double totalWidth = 0;
    bool widthCapped = false;
};

} // namespace kestrio
