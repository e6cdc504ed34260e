#pragma once

class QWidget;

namespace kestrio {

// Sets the Tab order of the controls inside `root` to reading order: the children of a
// laid-out widget in the order of its layout, other children top to bottom, then left
// to right. Widgets made later (rows made on scrolling, a rebuilt part of a page) would
// otherwise come last.
void setTabOrderInReadingOrder(QWidget *root);

} // namespace kestrio
