#pragma once

#include <QWidget>

#include <functional>

namespace kestrio {

class SwitchButton;

// The "Demo Mode" switch: an OFF and an ON segment in a rounded box. A tap anywhere on
// it asks for the opposite value, also on the segment that is already active.
class SettingsSwitch : public QWidget {
    Q_OBJECT

public:
    SettingsSwitch(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);

    bool value() const { return m_value; }
    void setValue(bool value);
    SwitchButton *offButton() const { return m_off; }
    SwitchButton *onButton() const { return m_on; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void toggle();

    bool m_value;
    std::function<void(bool)> m_onChanged;
    SwitchButton *m_off;
    SwitchButton *m_on;
    bool m_pressed = false;
};

} // namespace kestrio
