#pragma once

#include "cart/model/cart_address.h"

#include <QWidget>

namespace kestrio {

// One delivery address: the ship-to number in bold over the street and city lines.
class CartAddressDisplay : public QWidget {
    Q_OBJECT

public:
    explicit CartAddressDisplay(const CartAddress &address, QWidget *parent = nullptr);

    // The bold line; a missing part is written empty.
    [[nodiscard]] static QString titleText(const CartAddress &address);
    // street " " house number, a line break, post code " " city.
    [[nodiscard]] static QString bodyText(const CartAddress &address);
};

} // namespace kestrio
