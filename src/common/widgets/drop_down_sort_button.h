#pragma once

#include "common/displayable.h"
#include "l10n/s.h"
#include "widgets/controls/default_outlined_popup_menu_button.h"
#include "widgets/controls/kit_style.h"

#include <concepts>

namespace kestrio {

// A sort choice the tool bar can list: it names itself and compares by value.
template <typename T>
concept SortChoice =
    std::derived_from<T, Displayable> && std::equality_comparable<T> && std::copy_constructible<T>;

// The drop-down of sort choices: the current choice's name on a light box, a menu of
// every choice (48 high each) in the given order.
template <SortChoice T> class DropDownSortButton : public DefaultOutlinedPopupMenuButton<T> {
public:
    DropDownSortButton(const QList<T> &choices, const T &current, std::function<void(const T &)> onSelected,
                       std::function<void()> onCanceled, QWidget *parent = nullptr)
        : DefaultOutlinedPopupMenuButton<T>(kit::extras().lightButtonBackgroundColor,
                                            currentTheme().colorScheme.primary, current.display(S{}),
                                            itemsFor(choices), current, std::move(onSelected),
                                            std::move(onCanceled), parent)
    {
    }

    // Shows another current choice, in place.
    void showChoice(const T &current)
    {
        this->setLabel(current.display(S{}));
        this->markValue(current);
    }

    static QList<PopupMenuItem<T>> itemsFor(const QList<T> &choices)
    {
        QList<PopupMenuItem<T>> items;
        for (const T &choice : choices) {
            items.append(PopupMenuItem<T>{choice, choice.display(S{}), 48});
        }
        return items;
    }
};

} // namespace kestrio
