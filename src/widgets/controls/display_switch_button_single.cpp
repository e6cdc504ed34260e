/*
 * One half of the view switch, with an icon, a label and an on state from the constructor. On, it
 * draws a primary box with white content; off, a light-button box with primary content. Sizes are
 * radius 8, padding 8 by 4, icon 16 and gap 8, and the label is 13 pixels in the label-large font.
 */
#include "widgets/controls/display_switch_button_single.h"

#include "widgets/controls/kit_style.h"

namespace kestrio {

DisplaySwitchButtonSingle::DisplaySwitchButtonSingle(bool selected, const KitIcon &icon, const QString &label,
                                                     bool left, QWidget *parent)
    : SwitchSegment(left ? SwitchButtonActiveSide::left : SwitchButtonActiveSide::right, label, selected,
                    {.radius = 8, .paddingX = 8, .paddingY = 4, .iconSize = 16, .gap = 8}, parent)
    , m_icon(icon)
{
}

QColor DisplaySwitchButtonSingle::boxColor() const
{
    return isOn() ? currentTheme().colorScheme.primary : kit::extras().lightButtonBackgroundColor;
}

QColor DisplaySwitchButtonSingle::contentColor() const
{
    return isOn() ? QColor(Qt::white) : currentTheme().colorScheme.primary;
}

QFont DisplaySwitchButtonSingle::labelFont() const
{
    QFont f = currentTheme().textTheme.labelLarge.font();
    f.setPixelSize(13);
    return f;
}

} // namespace kestrio
