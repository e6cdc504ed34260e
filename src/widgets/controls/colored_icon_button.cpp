/*
 * Maps ColoredIconButtonParams onto the base button's positional constructor, filling in a text
 * style when none is given.
 */
#include "widgets/controls/colored_icon_button.h"

#include "theme/apply_theme.h"

namespace kestrio {

namespace {

// A given style wins; otherwise titleMedium in the foreground colour, read from the theme at
// construction.
std::optional<TextStyle> styleOrTitle(const ColoredIconButtonParams &params)
{
    if (params.textStyle) {
        return params.textStyle;
    }
    return currentTheme().textTheme.titleMedium.withColor(params.foregroundColor);
}

} // namespace

ColoredIconButton::ColoredIconButton(const ColoredIconButtonParams &params, QWidget *parent)
    : ColoredSvgAssetButton(params.icon, params.foregroundColor, params.backgroundColor, params.onPressed,
                            params.label, styleOrTitle(params), parent)
{
}

} // namespace kestrio
