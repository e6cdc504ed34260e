#pragma once

#include "widgets/controls/segmented_switch.h"

namespace kestrio {

class DisplaySwitchButtonSingle;

// The card/list view switch of the sort tool bar: it shows the view it is given and
// reports every press, on either half, through the one handler.
class DisplaySwitchButton : public SegmentedSwitch {
    Q_OBJECT

public:
    DisplaySwitchButton(bool cardView, std::function<void()> onPressed, QWidget *parent = nullptr);

    bool isCardView() const { return shownSide() == SwitchButtonActiveSide::left; }
    // Shows the other view, in place.
    void setCardView(bool cardView);
    DisplaySwitchButtonSingle *cardHalf() const { return m_card; }
    DisplaySwitchButtonSingle *listHalf() const { return m_list; }
    QColor backgroundColor() const override;

private:
    DisplaySwitchButtonSingle *m_card;
    DisplaySwitchButtonSingle *m_list;
};

} // namespace kestrio
