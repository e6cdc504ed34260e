#pragma once

#include "common/widgets/drop_down_sort_button.h"
#include "widgets/controls/display_switch_button.h"
#include "widgets/controls/sort_tool_bar_frame.h"

namespace kestrio {

// The sort tool bar of the stock and order-history lists: "SORT BY:" with the drop-down
// of sort choices, and the card/list switch. `compact` in the two-column layout.
template <SortChoice T> class SortToolBar : public SortToolBarFrame {
public:
    SortToolBar(bool cardView, bool compact, std::function<void()> onToggleView, const T &current,
                std::function<void(const T &)> onSelected, const QList<T> &choices, QWidget *parent = nullptr)
        : SortToolBarFrame(compact, new DropDownSortButton<T>(choices, current, std::move(onSelected), [] {}),
                           new DisplaySwitchButton(cardView, std::move(onToggleView)), parent)
    {
    }

    // Shows another view and sort, in place: the keys stay where they are.
    void showViewAndSort(bool cardView, const T &current)
    {
        displaySwitch()->setCardView(cardView);
        sortButton()->showChoice(current);
    }

    DropDownSortButton<T> *sortButton() const { return static_cast<DropDownSortButton<T> *>(dropDown()); }
    DisplaySwitchButton *displaySwitch() const { return static_cast<DisplaySwitchButton *>(viewSwitch()); }
};

} // namespace kestrio
