/*
 * One half of the coloured switch, whose colours swap with its on state: on, the box takes the
 * side colour and the label the plain colour; off, the box is plain and the label takes the
 * accent. Shape is radius 12 with padding 8, and the label uses the theme's title-large font.
 */
#include "widgets/controls/default_switch_button_single.h"

#include "widgets/controls/kit_style.h"

namespace kestrio {

DefaultSwitchButtonSingle::DefaultSwitchButtonSingle(bool active, const QString &label,
                                                     DefaultSwitchButtonSide side, const QColor &sideColor,
                                                     const QColor &plainColor, const QColor &accentColor,
                                                     QWidget *parent)
    : SwitchSegment(side, label, active, {.radius = 12, .paddingX = 8, .paddingY = 8}, parent)
    , m_sideColor(sideColor)
    , m_plainColor(plainColor)
    , m_accentColor(accentColor)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QColor DefaultSwitchButtonSingle::boxColor() const
{
    // The same plain colour serves as the off box and the on label, so the two halves mirror each
    // other.
    return isOn() ? m_sideColor : m_plainColor;
}

QColor DefaultSwitchButtonSingle::labelColor() const
{
    return isOn() ? m_plainColor : m_accentColor;
}

QFont DefaultSwitchButtonSingle::labelFont() const
{
    return currentTheme().textTheme.titleLarge.font();
}

} // namespace kestrio
