#pragma once

#include "widgets/controls/default_outlined_popup_menu_button_base.h"
#include "widgets/controls/popup_menu_item.h"

#include <functional>
#include <optional>

namespace kestrio {

// The bordered label that opens a pop-up menu of values of T.
template <typename T> class DefaultOutlinedPopupMenuButton : public DefaultOutlinedPopupMenuButtonBase {
public:
    DefaultOutlinedPopupMenuButton(const QColor &boxColor, const QColor &textColor, const QString &label,
                                   const QList<PopupMenuItem<T>> &items, const std::optional<T> &initialValue,
                                   std::function<void(const T &)> onSelected,
                                   std::function<void()> onCanceled, QWidget *parent = nullptr)
        : DefaultOutlinedPopupMenuButtonBase(boxColor, textColor, label, parent)
        , m_items(items)
    {
        QList<Entry> entries;
        int initialIndex = -1;
        for (int i = 0; i < items.size(); ++i) {
            entries.append({items.at(i).text, items.at(i).height});
            if (initialValue && initialIndex < 0 && items.at(i).value == *initialValue) {
                initialIndex = i;
            }
        }
        setEntries(entries, initialIndex);
        QObject::connect(this, &DefaultOutlinedPopupMenuButtonBase::entrySelected, this,
                         [this, onSelected = std::move(onSelected)](int index) {
                             if (onSelected && index >= 0 && index < m_items.size()) {
                                 onSelected(m_items.at(index).value);
                             }
                         });
        QObject::connect(this, &DefaultOutlinedPopupMenuButtonBase::canceled, this,
                         [onCanceled = std::move(onCanceled)] {
                             if (onCanceled) {
                                 onCanceled();
                             }
                         });
    }

    const QList<PopupMenuItem<T>> &items() const { return m_items; }

private:
    QList<PopupMenuItem<T>> m_items;
};

} // namespace kestrio
