#pragma once

#include "theme/theme.h"

#include <QString>

class QApplication;

namespace kestrio {

// Applies the theme to the whole application (palette, default font, one style sheet)
// and makes it the process-wide current theme.
void applyTheme(QApplication &app, const Theme &theme);

// Applies the theme the program starts with: the base theme.
void applyBaseTheme(QApplication &app);

// The theme views read named colours and sizes from. Until a theme is applied or set,
// the application's base theme. The reference stays valid for the whole run; applying
// another theme changes what it refers to.
const Theme &currentTheme();

// Replaces the current theme without touching the application (tests, previews).
void setCurrentTheme(const Theme &theme);

// The one style sheet generated from the theme.
QString themeStyleSheet(const Theme &theme);

} // namespace kestrio
