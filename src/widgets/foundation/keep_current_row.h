#pragma once

#include <functional>

class QItemSelectionModel;

namespace kestrio {

// Runs a handler of an item view's base class that must not move the current row. The
// current row is the highlighted one, the row the side column shows: only a click (or the
// keyboard) moves it. Qt's views move it with a press, and with a held button as the
// pointer moves (a drag selection, which these lists do not have).
void keepingCurrentRow(QItemSelectionModel *selections, const std::function<void()> &handler);

} // namespace kestrio
