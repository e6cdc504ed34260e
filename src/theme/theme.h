/*
 * Plain value types that group the theme's settings. Per-component sub-themes for the app bar, the
 * bottom navigation bar and input decoration (with its outline border) sit inside Theme beside the
 * swatch, colour scheme and text theme. Each type compares member by member through a defaulted
 * operator==, so two themes are equal only when every nested colour, style and size is.
 */
#pragma once

#include "theme/color_scheme.h"
#include "theme/material_color.h"
#include "theme/text_theme.h"
#include "theme/theme_extras.h"

#include <QMargins>
#include <optional>

namespace kestrio {

struct AppBarTheme {
    QColor backgroundColor;
    QColor foregroundColor;
    // These defaults apply only to a theme built without setting the sub-theme. The provider
    // passes all four fields explicitly each time.
    double elevation = 4;
    bool lightSystemOverlay = true;

    bool operator==(const AppBarTheme &) const = default;
};

struct BottomNavigationBarTheme {
    QColor backgroundColor;
    double elevation = 8;
    QColor selectedIconColor;
    QColor unselectedIconColor;
    QColor selectedItemColor;
    QColor unselectedItemColor;

    bool operator==(const BottomNavigationBarTheme &) const = default;
};

struct OutlineBorder {
    QColor color;
    double width = 1;
    double radius = 4;
    double gapPadding = 4;

    bool operator==(const OutlineBorder &) const = default;
};

struct InputDecorationTheme {
    TextStyle hintStyle;
    OutlineBorder enabledBorder;

    bool operator==(const InputDecorationTheme &) const = default;
};

// The application's one light theme; views read named colours and sizes from it.
struct Theme {
    MaterialColor primarySwatch;
    ColorScheme colorScheme;
    TextTheme textTheme;
    QColor primaryColor;
    QColor canvasColor;
    QColor scaffoldBackgroundColor;
    QColor hintColor;
    QColor dividerColor;
    AppBarTheme appBar;
    BottomNavigationBarTheme bottomNavigationBar;
    InputDecorationTheme inputDecoration;
    // baseTheme replaces this with zero margins. The constructor's start theme keeps 4 on each
    // side.
    QMargins cardMargin = QMargins(4, 4, 4, 4);
    // Views fall back to literal values when the theme carries no extension.
    std::optional<ThemeExtras> extras;

    bool operator==(const Theme &) const = default;
};

} // namespace kestrio
