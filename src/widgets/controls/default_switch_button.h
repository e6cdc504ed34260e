#pragma once

#include "widgets/controls/segmented_switch.h"
#include "widgets/controls/switch_button_active_side.h"

namespace kestrio {

class DefaultSwitchButtonSingle;

struct DefaultSwitchButtonParams {
    SwitchButtonActiveSide activeSide = SwitchButtonActiveSide::left;
    std::function<void()> onPressed{};
    QString leftLabel{};
    QString rightLabel{};
    QColor leftColor{};
    QColor rightColor{};
    QColor plainColor{};
    QColor accentColor{};
};

// Two labelled, coloured halves on one button: it shows the side it is given and reports
// every press, on either half, through the one handler; the caller flips the side.
class DefaultSwitchButton : public SegmentedSwitch {
    Q_OBJECT

public:
    explicit DefaultSwitchButton(const DefaultSwitchButtonParams &params, QWidget *parent = nullptr);

    // Shows the other side active, in place.
    void setActiveSide(SwitchButtonActiveSide side);
    DefaultSwitchButtonSingle *leftHalf() const { return m_left; }
    DefaultSwitchButtonSingle *rightHalf() const { return m_right; }
    // The active side's colour (transparent when it has none).
    QColor borderColor() const override;
    QColor backgroundColor() const override;

private:
    DefaultSwitchButtonParams m_params;
    DefaultSwitchButtonSingle *m_left;
    DefaultSwitchButtonSingle *m_right;
};

} // namespace kestrio
