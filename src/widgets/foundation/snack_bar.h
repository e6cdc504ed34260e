#pragma once

#include <QColor>
#include <QMargins>
#include <QString>
#include <chrono>
#include <optional>

class QWidget;

namespace kestrio {

enum class SnackBarClosedReason { hide, remove, timeout };

// What a snack bar shows and how. Unset values take the standard look: a dark bar across
// the bottom, white text, 4 seconds.
struct SnackBar {
    // Shown as plain text when there is no content widget; what a screen reader reads out
    // in either case.
    QString text;
    // Taken over by the messenger when the bar is shown.
    QWidget *content = nullptr;
    std::optional<QColor> backgroundColor;
    std::chrono::milliseconds duration{4000};
    // A floating bar keeps a margin to the window edges and has rounded corners.
    bool floating = false;
    // Floating only: a fixed width, centred.
    std::optional<int> width;
    std::optional<QMargins> margin;
    std::optional<QMargins> padding;
    std::optional<double> borderRadius;
    std::optional<QColor> borderColor;
    double borderWidth = 1;
    double elevation = 6;
};

} // namespace kestrio
