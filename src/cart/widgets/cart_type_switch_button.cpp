/*
 * Sets up the shared two-sided switch for the two cart types: normal on the left, labLine on the
 * right, each side in its own theme colour. showType moves the active side in place without
 * rebuilding the button.
 */
#include "cart/widgets/cart_type_switch_button.h"

#include "l10n/s.h"
#include "theme/apply_theme.h"

namespace kestrio {

QColor CartTypeSwitchButton::colorOf(CartType type)
{
    const Theme &theme = currentTheme();
    // When the theme carries no extras, plain Qt blue and green are used instead.
    if (type == CartType::labLine)
        return theme.extras ? theme.extras->blueColor : QColor(Qt::blue);
    return theme.extras ? theme.extras->greenColor : QColor(Qt::green);
}

CartTypeSwitchButton::CartTypeSwitchButton(CartType type, std::function<void()> onPressed, QWidget *parent)
    : DefaultSwitchButton({.activeSide = type == CartType::normal ? SwitchButtonActiveSide::left
                                                                  : SwitchButtonActiveSide::right,
                           .onPressed = std::move(onPressed),
                           .leftLabel = S::cart_switch_left_reorder(),
                           .rightLabel = S::cart_switch_right_request(),
                           .leftColor = colorOf(CartType::normal),
                           .rightColor = colorOf(CartType::labLine),
                           .plainColor = currentTheme().canvasColor,
                           .accentColor = currentTheme().colorScheme.primary},
                          parent)
{
    setObjectName(QStringLiteral("cartTypeSwitch"));
}

void CartTypeSwitchButton::showType(CartType type)
{
    setActiveSide(type == CartType::normal ? SwitchButtonActiveSide::left : SwitchButtonActiveSide::right);
}

} // namespace kestrio
