#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

namespace kestrio {

// A text style as the theme names it: sizes in logical pixels, weight as the CSS number.
struct TextStyle {
    QStringList families;
    double pixelSize = 14;
    int weight = 400;
    QColor color = QColor::fromRgba(0xFF000000);
    bool italic = false;
    double letterSpacing = 0;

    QFont font() const;
    // The height of a line in this style, as QFontMetrics(font()).height() gives it; kept
    // per style, for the UI thread only.
    int lineHeight() const;

    TextStyle withSize(double size) const;
    TextStyle withWeight(int cssWeight) const;
    TextStyle withColor(const QColor &c) const;
    TextStyle withItalic(bool on) const;

    bool operator==(const TextStyle &) const = default;
};

} // namespace kestrio
