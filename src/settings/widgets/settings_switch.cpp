/*
 * A two-segment Off/On switch for demo mode that acts as a single button. A click anywhere reports
 * the opposite of the shown value through the callback, but the shown value changes only when
 * setValue is called. The two SwitchButton segments mark which side is active; paintEvent draws
 * the frame around them, a wash while pressed and the focus mark.
 */
#include "settings/widgets/settings_switch.h"

#include "l10n/s.h"
#include "settings/widgets/switch_button.h"
#include "theme/apply_theme.h"
#include "widgets/controls/kit_style.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/focus_mark.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kestrio {

SettingsSwitch::SettingsSwitch(bool value, std::function<void(bool)> onChanged, QWidget *parent)
    : TapButton(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
    , m_off(new SwitchButton(!value, S::settings_demo_mode_off()))
    , m_on(new SwitchButton(value, S::settings_demo_mode_on()))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(S::settings_demo_mode_label());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Read as the plain widget it was before it became a button.
    setAccessibleRole(this, QAccessible::Client);
    // A click, by mouse or by keyboard once tab focus is reached, only requests the change.
    connect(this, &QAbstractButton::clicked, this, &SettingsSwitch::requestOpposite);
    auto *row = new QHBoxLayout(this);
    // The 1 px margin keeps the segments inside the 1 px frame.
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    row->addWidget(m_off);
    row->addWidget(m_on);
}

void SettingsSwitch::setValue(bool value)
{
    m_value = value;
    m_off->setActive(!value);
    m_on->setActive(value);
}

void SettingsSwitch::requestOpposite()
{
    // This asks for !m_value. If the callback never leads to setValue, every click asks for the
    // same value again; with m_value true, each click asks for false.
    if (m_onChanged)
        m_onChanged(!m_value);
}

void SettingsSwitch::paintEvent(QPaintEvent *)
{
    const ThemeExtras &extras = kit::extras();
    const double radius = extras.radiusSmall;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // While the button is held down, a translucent wash of the primary colour (alpha 0.12) fills
    // it.
    if (isDown()) {
        QColor wash = currentTheme().primaryColor;
        wash.setAlphaF(0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    painter.setPen(QPen(extras.lightGreyColor, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1 px antialiased line on whole pixels instead of splitting it
    // across two.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (hasFocus())
        paintFocusMark(painter, QRectF(rect()), radius);
}

} // namespace kestrio
