#pragma once

#include <QColor>

namespace kestrio {

// The light colour scheme of the theme.
struct ColorScheme {
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor surface;
    QColor onSurface;
    QColor background;
    QColor onBackground;
    QColor error;
    QColor onError;

    bool operator==(const ColorScheme &) const = default;
};

} // namespace kestrio
