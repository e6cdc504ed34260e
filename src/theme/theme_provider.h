#pragma once

#include "theme/material_color.h"
#include "theme/theme.h"

namespace kestrio {

// Ten shades from 50 to 900 around `color`: lighter towards white below 500, darker above.
MaterialColor createMaterialColor(const QColor &color);

// Builds the application's theme from the brand colours.
class ThemeProviderImpl {
public:
    ThemeProviderImpl();

    // The full theme; a fresh value on each call.
    Theme baseTheme() const;

private:
    Theme m_startTheme;
};

} // namespace kestrio
