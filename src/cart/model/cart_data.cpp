/*
 * Builds changed copies of the cart, prints it for debugging and hashes it. copyWith overwrites
 * only the fields that a CartDataChanges sets, so a caller names just what changes. qHash mixes
 * all fourteen fields into one running Hasher seed in declaration order. Nested records are hashed
 * first on their own, which keeps carts equal under the defaulted == at equal hashes.
 */
#include "cart/model/cart_data.h"

#include "cart/model/cart_record_hash.h"
#include "cart/model/cart_text_form.h"

namespace kestrio {

using namespace cart_hash;
using cart_text::of;

// Starts from a full copy; each set field of changes replaces the copied value whole, so a list
// given in changes becomes the new list and is not merged with the old one.
CartData CartData::copyWith(const CartDataChanges &changes) const
{
    CartData copy = *this;
    if (changes.labLineEntries)
        copy.labLineEntries = *changes.labLineEntries;
    if (changes.normalEntries)
        copy.normalEntries = *changes.normalEntries;
    if (changes.customRequests)
        copy.customRequests = *changes.customRequests;
    if (changes.normalOptions)
        copy.normalOptions = *changes.normalOptions;
    if (changes.labLineOptions)
        copy.labLineOptions = *changes.labLineOptions;
    // For nullable fields the outer optional says whether to touch the field and the inner one is
    // the new value: cleared<QDate>() makes the copy's date none, and an unset outer optional
    // keeps the stored date.
    if (changes.normalDeliveryDate)
        copy.normalDeliveryDate = *changes.normalDeliveryDate;
    if (changes.labLineDeliveryDate)
        copy.labLineDeliveryDate = *changes.labLineDeliveryDate;
    if (changes.selectedAddress)
        copy.selectedAddress = *changes.selectedAddress;
    if (changes.addresses)
        copy.addresses = *changes.addresses;
    if (changes.customer)
        copy.customer = *changes.customer;
    if (changes.customerReference)
        copy.customerReference = *changes.customerReference;
    if (changes.emptiesReturnedCylinder)
        copy.emptiesReturnedCylinder = *changes.emptiesReturnedCylinder;
    if (changes.emptiesReturnedBundle)
        copy.emptiesReturnedBundle = *changes.emptiesReturnedBundle;
    if (changes.emptiesReturnedPallet)
        copy.emptiesReturnedPallet = *changes.emptiesReturnedPallet;
    return copy;
}

QString CartData::toString() const
{
    // CartCustomer has no toString of its own, so its text is built here, with both flags printed
    // as true or false.
    const QString customerText =
        QStringLiteral("CartCustomer(email: ") % customer.email % QStringLiteral(", customerNumber: ")
        % customer.customerNumber % QStringLiteral(", isQelvoUser: ")
        % (customer.isQelvoUser ? QStringLiteral("true") : QStringLiteral("false"))
        % QStringLiteral(", isCustomerUser: ")
        % (customer.isCustomerUser ? QStringLiteral("true") : QStringLiteral("false")) % u')';
    // The two comment fields and customerReference are appended as plain strings, not through of()
    // like the other fields.
    return QStringLiteral("CartData(labLineEntries: ") % of(labLineEntries)
           % QStringLiteral(", normalEntries: ") % of(normalEntries) % QStringLiteral(", customRequests: ")
           % of(customRequests) % QStringLiteral(", normalOptions: ") % normalOptions
           % QStringLiteral(", labLineOptions: ") % labLineOptions % QStringLiteral(", normalDeliveryDate: ")
           % of(normalDeliveryDate) % QStringLiteral(", labLineDeliveryDate: ") % of(labLineDeliveryDate)
           % QStringLiteral(", selectedAddress: ") % of(selectedAddress) % QStringLiteral(", addresses: ")
           % of(addresses) % QStringLiteral(", customer: ") % customerText
           % QStringLiteral(", customerReference: ") % customerReference
           % QStringLiteral(", emptiesReturnedCylinder: ") % of(emptiesReturnedCylinder)
           % QStringLiteral(", emptiesReturnedBundle: ") % of(emptiesReturnedBundle)
           % QStringLiteral(", emptiesReturnedPallet: ") % of(emptiesReturnedPallet) % u')';
}

size_t qHash(const CartData &value, size_t seed) noexcept
{
    Hasher hasher{seed ^ kDataSeed, {}};
    // Each list adds its size before its entries, so the split between labLineEntries and
    // normalEntries is part of the hash; every entry is hashed with seed 0 and mixed in as one
    // value.
    const auto addEntries = [&hasher](const QList<CartEntry> &entries) {
        hasher.add(entries.size());
        for (const CartEntry &entry : entries)
            hasher.add(qHash(entry));
    };
    addEntries(value.labLineEntries);
    addEntries(value.normalEntries);
    hasher.add(value.customRequests.size());
    for (const CartCustomRequest &request : value.customRequests)
        hasher.add(qHash(request));
    hasher.add(value.normalOptions)
        .add(value.labLineOptions)
        .add(value.normalDeliveryDate)
        .add(value.labLineDeliveryDate);
    // An absent address mixes in the same fixed constant that Hasher's optional overload uses for
    // none.
    hasher.add(value.selectedAddress ? qHash(*value.selectedAddress) : size_t(0x5f3759df));
    hasher.add(value.addresses.size());
    for (const CartAddress &address : value.addresses)
        hasher.add(qHash(address));
    return hasher.add(qHash(value.customer))
        .add(value.customerReference)
        .add(value.emptiesReturnedCylinder)
        .add(value.emptiesReturnedBundle)
        .add(value.emptiesReturnedPallet)
        .seed;
}

} // namespace kestrio
