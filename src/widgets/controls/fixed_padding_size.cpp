/*
 * Maps each padding size to an amount. When the current theme has extras, the amount is the
 * theme's spacing; otherwise it is the fixed amount the size carries itself. toString gives each
 * value's qualified name.
 */
#include "widgets/controls/fixed_padding_size.h"

#include "theme/apply_theme.h"

namespace kestrio {

double fixedPaddingOwnAmount(FixedPaddingSize size)
{
    switch (size) {
    case FixedPaddingSize::tiny:
        return 4;
    case FixedPaddingSize::small:
        return 8;
    case FixedPaddingSize::compact:
        return 12;
    case FixedPaddingSize::normal:
        return 16;
    case FixedPaddingSize::big:
        return 24;
    }
    // Reached only for a value outside the five enumerators, such as one cast from an int; it
    // falls back to the normal amount.
    return 16;
}

double fixedPaddingAmount(FixedPaddingSize size)
{
    const auto &extras = currentTheme().extras;
    // Without theme extras the fixed amounts apply, so paddings still have sizes under a theme
    // that defines no spacings.
    if (!extras) {
        return fixedPaddingOwnAmount(size);
    }
    switch (size) {
    case FixedPaddingSize::tiny:
        return extras->spacingTiny;
    case FixedPaddingSize::small:
        return extras->spacingSmall;
    case FixedPaddingSize::compact:
        return extras->spacingCompact;
    case FixedPaddingSize::normal:
        return extras->spacingNormal;
    case FixedPaddingSize::big:
        return extras->spacingBig;
    }
    // The same out-of-range fallback, to the theme's normal spacing.
    return extras->spacingNormal;
}

QString toString(FixedPaddingSize size)
{
    switch (size) {
    case FixedPaddingSize::tiny:
        return QStringLiteral("FixedPaddingSize.tiny");
    case FixedPaddingSize::small:
        return QStringLiteral("FixedPaddingSize.small");
    case FixedPaddingSize::compact:
        return QStringLiteral("FixedPaddingSize.compact");
    case FixedPaddingSize::normal:
        return QStringLiteral("FixedPaddingSize.normal");
    case FixedPaddingSize::big:
        return QStringLiteral("FixedPaddingSize.big");
    }
    // A value outside the enumerators has no name and gives an empty string.
    return {};
}

} // namespace kestrio
