/*
 * Maps typed menu items onto the index-based base class. The constructor copies each item's text
 * and height into an Entry, marks the index of the initial value, and turns the base's
 * entrySelected index back into that item's value for onSelected. canceled is forwarded to
 * onCanceled. Values are found with ==, taking the first match.
 */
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
        for (int i = 0; i < items.size(); ++i) {
            entries.append({items.at(i).text, items.at(i).height});
        }
        setEntries(entries, indexOf(initialValue));
        QObject::connect(this, &DefaultOutlinedPopupMenuButtonBase::entrySelected, this,
                         [this, onSelected = std::move(onSelected)](int index) {
                             // An index outside the items or a null handler is dropped without a
                             // call.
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

    // The value whose entry is marked as the menu opens.
    void markValue(const std::optional<T> &value) { setInitialIndex(indexOf(value)); }

private:
    // Returns the first index whose value equals `value`; nullopt or no match gives -1, so no
    // entry is marked.
    int indexOf(const std::optional<T> &value) const
    {
        for (int i = 0; value && i < m_items.size(); ++i) {
            if (m_items.at(i).value == *value) {
                return i;
            }
        }
        return -1;
    }

    QList<PopupMenuItem<T>> m_items;
};

} // namespace kestrio
