#pragma once

#include "cart/model/cart_address.h"

#include "widgets/controls/drop_down.h"

#include <functional>
#include <optional>

namespace kestrio {

// The delivery-address drop-down of the cart page: every address, and the chosen one
// when closed, drawn with its ship-to number in bold over its street and city lines.
class CartAddressDropDown : public DropDown {
    Q_OBJECT

public:
    CartAddressDropDown(const QList<CartAddress> &addresses, const std::optional<CartAddress> &selected,
                        std::function<void(const CartAddress &)> onChosen, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int valueHeight() const;
};

} // namespace kestrio
