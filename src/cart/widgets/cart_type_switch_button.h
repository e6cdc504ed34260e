#pragma once

#include "cart/model/cart_type.h"
#include "widgets/controls/default_switch_button.h"

namespace kestrio {

// The REORDER | REQUEST switch: one button; a press anywhere runs the callback once.
class CartTypeSwitchButton : public DefaultSwitchButton {
    Q_OBJECT

public:
    CartTypeSwitchButton(CartType type, std::function<void()> onPressed, QWidget *parent = nullptr);

    // Shows the other half, in place.
    void showType(CartType type);

    // The colour that marks a half: green for REORDER, blue for REQUEST.
    [[nodiscard]] static QColor colorOf(CartType type);
};

} // namespace kestrio
