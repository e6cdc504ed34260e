#pragma once

#include "widgets/controls/painted_button.h"
#include "widgets/controls/switch_button_active_side.h"

#include <QMargins>

namespace kestrio {

class SwitchSegment;

// A two-segment switch drawn as one button: a rounded surface holding a left
// and a right segment. It shows the side it is given and reports every press,
// on either segment, through its one handler; the caller flips the side, in
// place, so that the keys stay on the switch. Focus mark, keys and the hover and
// press overlays are the painted button's; the accessible name is the two labels,
// "LEFT | RIGHT", and a screen reader is told which side is on
// (SwitchAccessible).
class SegmentedSwitch : public PaintedButton {
    Q_OBJECT

public:
    // The surface's colour, and its border's (none when invalid or transparent).
    virtual QColor backgroundColor() const = 0;
    virtual QColor borderColor() const { return {}; }

    // The side that is on.
    SwitchButtonActiveSide shownSide() const;

protected:
    SegmentedSwitch(double radius, const QMargins &padding, QWidget *parent);

    // Lays out the two segments, made by the switch kind with this switch as their parent.
    void setSegments(SwitchSegment *left, SwitchSegment *right);
    // Turns that side on and the other off; a screen reader is told of the side turned
    // on while the switch has the keys.
    void showSide(SwitchButtonActiveSide side);
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *e) override;

private:
    double m_radius;
    QMargins m_padding;
    SwitchSegment *m_left = nullptr;
    SwitchSegment *m_right = nullptr;
};

} // namespace kestrio
