#pragma once

#include <QColor>
#include <QMargins>

namespace kestrio {

// How a dialog sits over the window.
struct DialogOptions {
    // A tap on the barrier beside the dialog (or Escape) closes it with no result.
    bool barrierDismissible = true;
    QColor barrierColor = QColor::fromRgba(0x8A000000);
    // The least distance between the dialog and the window edges.
    QMargins insets = QMargins(40, 24, 40, 24);
};

} // namespace kestrio
