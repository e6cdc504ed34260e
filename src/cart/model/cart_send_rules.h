#pragma once

#include "cart/model/cart_data.h"
#include "cart/model/cart_type.h"

#include <QDate>
#include <QString>

namespace kestrio {

// When one half of the cart may go to the confirmation page, and the dates
// and texts the cart pages show around it.
struct CartSendRules {
    // The send button's state: the comment as stored in the cart, the order
    // number as typed in its field.
    [[nodiscard]] static bool sendEnabled(const CartData &cart, CartType type, const QString &referenceText);
    // What a press of the enabled button checks again before the
    // confirmation page opens (lines and role are not tested again).
    [[nodiscard]] static bool mayOpenConfirmation(const CartData &cart, CartType type,
                                                  const QString &referenceText);

    // The delivery-date picker: today through a year ahead.
    [[nodiscard]] static QDate firstDeliveryDate(QDate today) { return today; }
    [[nodiscard]] static QDate lastDeliveryDate(QDate today) { return today.addDays(365); }
    // The stored date, kept inside the offered range (a page left open past
    // midnight may hold yesterday), or today.
    [[nodiscard]] static QDate initialDeliveryDate(const std::optional<QDate> &stored, QDate today);

    // "dd.MM.yyyy", the same in every language.
    [[nodiscard]] static QString formatDate(QDate date);
    // The count, or "-" when none.
    [[nodiscard]] static QString emptiesText(const std::optional<int> &count);
};

} // namespace kestrio
