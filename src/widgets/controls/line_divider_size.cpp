/*
 * Maps each divider size to its thickness in logical pixels and to a text name.
 */
#include "widgets/controls/line_divider_size.h"

namespace kestrio {

double lineDividerThickness(LineDividerSize size)
{
    switch (size) {
    case LineDividerSize::hair:
        return 0.5;
    case LineDividerSize::small:
        return 1;
    case LineDividerSize::medium:
        return 2;
    case LineDividerSize::large:
        return 4;
    }
    // Reached only by a value outside the four enumerators, which gets the small thickness.
    return 1;
}

QString toString(LineDividerSize size)
{
    switch (size) {
    case LineDividerSize::hair:
        return QStringLiteral("LineDividerSize.hair");
    case LineDividerSize::small:
        return QStringLiteral("LineDividerSize.small");
    case LineDividerSize::medium:
        return QStringLiteral("LineDividerSize.medium");
    case LineDividerSize::large:
        return QStringLiteral("LineDividerSize.large");
    }
    // A value outside the enumerators gets an empty string.
    return {};
}

} // namespace kestrio
