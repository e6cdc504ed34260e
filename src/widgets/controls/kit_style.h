#pragma once

#include "theme/apply_theme.h"
#include "theme/font_families.h"

#include <QFont>
#include <QString>
#include <cmath>
#include <optional>

namespace kestrio::kit {

// The theme's extras, or their literal values under a theme without them; the kit's
// fallbacks equal the extras except where a widget says otherwise.
// The theme's own, not a copy: rows read them on every paint, and a copy (or
// value_or()'s fallback, a dozen text styles) cost a tenth of a repaint. Copy
// what must outlive a change of theme.
inline const ThemeExtras &extras()
{
    static const ThemeExtras fallback;
    const std::optional<ThemeExtras> &extras = currentTheme().extras;
    return extras ? *extras : fallback;
}

inline bool hasExtras()
{
    return currentTheme().extras.has_value();
}

// Whole logical pixels for the kit's amounts.
inline int px(double amount)
{
    return static_cast<int>(std::round(amount));
}

// A glyph of the application's icon font at the given size.
inline QFont iconFont(double pixelSize)
{
    QFont f;
    f.setFamilies({font_families::icons});
    f.setPixelSize(std::max(1, px(pixelSize)));
    return f;
}

inline QString glyph(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// Code points of the icon font used by the kit.
inline constexpr char32_t kIconCardView = 0xE806;
inline constexpr char32_t kIconFilter = 0xE807;
inline constexpr char32_t kIconSearch = 0xE808;
inline constexpr char32_t kIconSortDropDown = 0xE809;
inline constexpr char32_t kIconListView = 0xE80A;

} // namespace kestrio::kit
