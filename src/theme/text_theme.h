#pragma once

#include "theme/text_style.h"

namespace kestrio {

// The fifteen text styles of the theme.
struct TextTheme {
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    // Sets the family list on every style.
    void applyFamilies(const QStringList &families);

    bool operator==(const TextTheme &) const = default;
};

} // namespace kestrio
