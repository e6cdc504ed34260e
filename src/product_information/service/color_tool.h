#pragma once

#include <QColor>
#include <QString>

namespace kestrio {

class ColorTool {
public:
    // "#abc", "#abcd", "#aabbcc" and "#aarrggbb" (the "#" optional, any
    // case); anything else throws std::invalid_argument "Invalid color: "
    // followed by the text as given.
    [[nodiscard]] static QColor colorFromString(const QString &text);
};

} // namespace kestrio
