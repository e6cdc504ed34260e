/*
 * Builds the two coloured halves from the params, the one matching activeSide starting on, and
 * hands them to SegmentedSwitch with the given spacing and margins. Presses go to the single
 * onPressed handler. The border takes the active side's colour, and the background comes from the
 * theme.
 */
#include "widgets/controls/default_switch_button.h"

#include "widgets/controls/default_switch_button_single.h"
#include "widgets/controls/kit_style.h"

namespace kestrio {

DefaultSwitchButton::DefaultSwitchButton(const DefaultSwitchButtonParams &params, QWidget *parent)
    : SegmentedSwitch(16, QMargins(4, 12, 4, 12), parent)
    , m_params(params)
    , m_left(new DefaultSwitchButtonSingle(params.activeSide == SwitchButtonActiveSide::left,
                                           params.leftLabel, DefaultSwitchButtonSide::left, params.leftColor,
                                           params.plainColor, params.accentColor, this))
    , m_right(new DefaultSwitchButtonSingle(params.activeSide == SwitchButtonActiveSide::right,
                                            params.rightLabel, DefaultSwitchButtonSide::right,
                                            params.rightColor, params.plainColor, params.accentColor, this))
{
    setOnPressed(params.onPressed);
    setSegments(m_left, m_right);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DefaultSwitchButton::setActiveSide(SwitchButtonActiveSide side)
{
    // Stored before showSide so that borderColor already reflects the new side when the switch
    // repaints.
    m_params.activeSide = side;
    showSide(side);
}

QColor DefaultSwitchButton::borderColor() const
{
    const QColor c =
        m_params.activeSide == SwitchButtonActiveSide::left ? m_params.leftColor : m_params.rightColor;
    // A side left without a colour gives a transparent border.
    return c.isValid() ? c : QColor(Qt::transparent);
}

QColor DefaultSwitchButton::backgroundColor() const
{
    const Theme &t = currentTheme();
    // The light button background from the theme extras, else white.
    return t.extras ? t.extras->lightButtonBackgroundColor : QColor(Qt::white);
}

} // namespace kestrio
