/*
 * Decides whether one half of the cart may be sent, and sendEnabled for a re-order includes every
 * check of mayOpenConfirmation. Also supplies the delivery-date range and the texts shown around
 * sending.
 */
#include "cart/model/cart_send_rules.h"

namespace kestrio {

bool CartSendRules::sendEnabled(const CartData &cart, CartType type, const QString &referenceText)
{
    if (!cart.selectedAddress)
        return false;
    if (type == CartType::labLine)
        return !cart.labLineEntries.isEmpty() || !cart.customRequests.isEmpty();
    // A re-order also needs normal lines and a customer user, while the request half needs only
    // one line or wish.
    return !cart.normalEntries.isEmpty() && cart.customer.isCustomerUser
           && mayOpenConfirmation(cart, type, referenceText);
}

bool CartSendRules::mayOpenConfirmation(const CartData &cart, CartType type, const QString &referenceText)
{
    if (!cart.selectedAddress)
        return false;
    if (type == CartType::labLine)
        return true;
    // Only the cylinder count must be set, so bundle and pallet may stay none; a comment or order
    // number of only whitespace counts as empty.
    return !cart.normalOptions.trimmed().isEmpty() && !referenceText.trimmed().isEmpty()
           && cart.emptiesReturnedCylinder.has_value();
}

QDate CartSendRules::initialDeliveryDate(const std::optional<QDate> &stored, QDate today)
{
    // None or an invalid date gives today; a stored date before today becomes today, and one after
    // today plus 365 days becomes that last day.
    if (!stored || !stored->isValid())
        return today;
    return std::clamp(*stored, firstDeliveryDate(today), lastDeliveryDate(today));
}

QString CartSendRules::formatDate(QDate date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString CartSendRules::emptiesText(const std::optional<int> &count)
{
    return count ? QString::number(*count) : QStringLiteral("-");
}

} // namespace kestrio
