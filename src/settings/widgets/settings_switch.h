#pragma once

#include "widgets/controls/tap_button.h"

#include <functional>

namespace kestrio {

class SwitchButton;

// The "Demo Mode" switch: an OFF and an ON segment in a rounded box. A tap anywhere on
// it asks for the opposite value, also on the segment that is already active.
class SettingsSwitch : public TapButton {
    Q_OBJECT

public:
    SettingsSwitch(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);

    bool value() const { return m_value; }
    void setValue(bool value);
    SwitchButton *offButton() const { return m_off; }
    SwitchButton *onButton() const { return m_on; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void requestOpposite();

    bool m_value;
    std::function<void(bool)> m_onChanged;
    SwitchButton *m_off;
    SwitchButton *m_on;
};

} // namespace kestrio
