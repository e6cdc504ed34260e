/*
 * Maps each gap size to the current theme's spacing from kit::extras(), with no fixed fallback of
 * its own, unlike the padding sizes. toString gives each value's qualified name.
 */
#include "widgets/controls/fixed_space_size.h"

#include "widgets/controls/kit_style.h"

namespace kestrio {

double fixedSpaceAmount(FixedSpaceSize size)
{
    const ThemeExtras &e = kit::extras();
    switch (size) {
    case FixedSpaceSize::tiny:
        return e.spacingTiny;
    case FixedSpaceSize::small:
        return e.spacingSmall;
    case FixedSpaceSize::compact:
        return e.spacingCompact;
    case FixedSpaceSize::normal:
        return e.spacingNormal;
    case FixedSpaceSize::big:
        return e.spacingBig;
    case FixedSpaceSize::huge:
        // The theme has no spacing for huge; it is twice big, e.g. big 24 gives 48.
        return 2 * e.spacingBig;
    }
    // Reached only for a value outside the enumerators; it falls back to normal.
    return e.spacingNormal;
}

QString toString(FixedSpaceSize size)
{
    switch (size) {
    case FixedSpaceSize::tiny:
        return QStringLiteral("FixedSpaceSize.tiny");
    case FixedSpaceSize::small:
        return QStringLiteral("FixedSpaceSize.small");
    case FixedSpaceSize::compact:
        return QStringLiteral("FixedSpaceSize.compact");
    case FixedSpaceSize::normal:
        return QStringLiteral("FixedSpaceSize.normal");
    case FixedSpaceSize::big:
        return QStringLiteral("FixedSpaceSize.big");
    case FixedSpaceSize::huge:
        return QStringLiteral("FixedSpaceSize.huge");
    }
    // A value outside the enumerators gives an empty string.
    return {};
}

} // namespace kestrio
