#pragma once

#include "cart/model/cart_address.h"
#include "cart/model/cart_custom_request.h"
#include "cart/model/cart_customer.h"
#include "cart/model/cart_entry.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

// What a copy of the cart changes. A field left unset keeps its value; a
// nullable field set to an empty inner value is cleared (see cleared()).
struct CartDataChanges {
    std::optional<QList<CartEntry>> labLineEntries{};
    std::optional<QList<CartEntry>> normalEntries{};
    std::optional<QList<CartCustomRequest>> customRequests{};
    std::optional<QString> normalOptions{};
    std::optional<QString> labLineOptions{};
    std::optional<std::optional<QDate>> normalDeliveryDate{};
    std::optional<std::optional<QDate>> labLineDeliveryDate{};
    std::optional<std::optional<CartAddress>> selectedAddress{};
    std::optional<QList<CartAddress>> addresses{};
    std::optional<CartCustomer> customer{};
    std::optional<QString> customerReference{};
    std::optional<std::optional<int>> emptiesReturnedCylinder{};
    std::optional<std::optional<int>> emptiesReturnedBundle{};
    std::optional<std::optional<int>> emptiesReturnedPallet{};
};

// A nullable field given as none: `{.selectedAddress = cleared<CartAddress>()}`.
template <typename T> [[nodiscard]] std::optional<std::optional<T>> cleared()
{
    return std::optional<std::optional<T>>(std::in_place, std::nullopt);
}

// The whole cart, in memory only: the re-order half (normal lines, their
// comment, date, customer reference and empties) and the request half
// (special-gas lines, wishes, their comment and date), plus the addresses
// and the customer that both share.
struct CartData {
    QList<CartEntry> labLineEntries{};
    QList<CartEntry> normalEntries{};
    QList<CartCustomRequest> customRequests{};
    QString normalOptions{};
    QString labLineOptions{};
    std::optional<QDate> normalDeliveryDate{};
    std::optional<QDate> labLineDeliveryDate{};
    std::optional<CartAddress> selectedAddress{};
    QList<CartAddress> addresses{};
    CartCustomer customer{};
    QString customerReference{};
    std::optional<int> emptiesReturnedCylinder{};
    std::optional<int> emptiesReturnedBundle{};
    std::optional<int> emptiesReturnedPallet{};

    [[nodiscard]] CartData copyWith(const CartDataChanges &changes) const;

    [[nodiscard]] QString toString() const;

    bool operator==(const CartData &) const = default;
};

size_t qHash(const CartData &value, size_t seed = 0) noexcept;

} // namespace kestrio
