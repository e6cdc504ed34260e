#pragma once

#include "widgets/controls/drop_down.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace kestrio {

// The drop-down of empties available for pickup: optionally "-" (no amount),
// 0 to the largest amount, then "more", which asks for any amount of at
// least 1 in the number dialog. (The kit's AmountDropDown lists order
// amounts from 1 and has no "none".)
class EmptiesAmountDropDown : public DropDown {
    Q_OBJECT

public:
    using OnChanged = std::function<void(std::optional<int>)>;

    EmptiesAmountDropDown(std::optional<int> amount, bool allowNull, OnChanged onChanged,
                          int largestListed = 25, QWidget *parent = nullptr);

    // The item values in order: none (only with allowNull), 0 … largest, largest + 1 for "more".
    [[nodiscard]] static QList<std::optional<int>> generateItems(bool allowNull, int largestListed);
    // The text of an item in the opened list.
    [[nodiscard]] static QString listText(const std::optional<int> &item, const std::optional<int> &current,
                                          int largestListed);
    // The closed drop-down's text; empty when no item is chosen.
    [[nodiscard]] static QString closedText(const std::optional<int> &current, bool allowNull);

    [[nodiscard]] const std::optional<int> &amount() const { return m_amount; }
    // The owner gives a new amount (the cart emptied it after a sending).
    void setOwnerAmount(const std::optional<int> &amount);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The number dialog has been answered (or dismissed) and handled.
    void numberDialogFinished();

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void refresh();
    void onChosen(int index);
    QCoro::Task<> askForAmount();

    std::optional<int> m_amount;
    std::optional<int> m_ownerAmount;
    bool m_allowNull;
    int m_largest;
    OnChanged m_onChanged;
    bool m_asking = false;
};

} // namespace kestrio
