/*
 * Builds the document button as a ColoredIconButton that always shows the PDF icon, passing on the
 * caller's label, colours and press handler.
 */
#include "widgets/controls/small_icon_button.h"

#include "theme/apply_theme.h"

namespace kestrio {

// The label takes the current theme's titleMedium style recoloured to the foreground colour, so
// the label and the icon share one colour.
SmallIconButton::SmallIconButton(const QString &label, std::function<void()> onPressed,
                                 const QColor &backgroundColor, const QColor &foregroundColor,
                                 QWidget *parent)
    : ColoredIconButton({.icon = KitIcon::pdf(),
                         .foregroundColor = foregroundColor,
                         .backgroundColor = backgroundColor,
                         .onPressed = std::move(onPressed),
                         .label = label,
                         .textStyle = currentTheme().textTheme.titleMedium.withColor(foregroundColor)},
                        parent)
{
}

} // namespace kestrio
