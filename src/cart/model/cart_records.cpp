/*
 * Gathers the printing, hashing and id helpers of all the cart records into one file. Each qHash
 * starts a local Hasher from the caller's seed XORed with a constant for its type. It then adds
 * the fields in declaration order and returns the running seed. Nested records are hashed
 * separately with seed 0 and mixed in as one value. copyWith applies a CartDataChanges to a copy,
 * and fromShipToParty derives an address id from the address text.
 */
#include "cart/model/cart_address.h"
#include "cart/model/cart_custom_request.h"
#include "cart/model/cart_data.h"
#include "cart/model/cart_entry.h"
#include "cart/model/cart_product.h"
#include "cart/model/cart_product_name_and_material_number.h"
#include "cart/model/cart_text_form.h"

namespace kestrio {

using cart_text::of;

namespace {

// Seeds that keep records of different types with equal fields apart.
constexpr size_t kProductNameSeed = 0x43504e4d;
constexpr size_t kProductSeed = 0x43505244;
constexpr size_t kEntrySeed = 0x43454e54;
constexpr size_t kRequestSeed = 0x43524551;
constexpr size_t kAddressSeed = 0x43414444;
constexpr size_t kDataSeed = 0x43444154;

// Accumulates a hash: each add mixes one value into seed with Qt's QHashCombine and returns the
// Hasher, so calls chain and the caller reads .seed at the end.
struct Hasher {
    size_t seed;
    QtPrivate::QHashCombine combine;

    // Catch-all overload; the optional and QList overloads below are more specialized, so overload
    // resolution picks those for their types.
    template<typename T>
    Hasher &add(const T &value)
    {
        seed = combine(seed, value);
        return *this;
    }
    // A present value is added exactly as the bare value would be, so an optional holding x and a
    // plain x in the same position mix in the same way.
    template<typename T>
    Hasher &add(const std::optional<T> &value)
    {
        // A fixed stand-in keeps "none" apart from an empty value.
        if (value)
            return add(*value);
        // The none paths in CartCustomRequest and CartData hashing mix in this same constant.
        seed = combine(seed, 0x5f3759df);
        return *this;
    }
    template<typename T>
    Hasher &add(const QList<T> &values)
    {
        // The size goes in before the elements, so where one list ends and the next field begins
        // is part of the hash.
        seed = combine(seed, values.size());
        for (const T &value : values)
            add(value);
        return *this;
    }
};

} // namespace

QString CartProductNameAndMaterialNumber::toString() const
{
    return QStringLiteral("CartProductNameAndMaterialNumber(productName: ") % of(productName)
        % QStringLiteral(", materialNumber: ") % of(materialNumber) % QStringLiteral(", composition: ")
        % of(composition) % QStringLiteral(", sgUnique: ") % of(sgUnique) % QStringLiteral(", barcode: ")
        % of(barcode) % QStringLiteral(", orderNumber: ") % of(orderNumber) % QStringLiteral(", custOrder: ")
        % of(custOrder) % u')';
}

// Seed 0 starts the Hasher at kProductNameSeed itself. Since each add depends on the running seed,
// reordering the seven calls changes every result.
size_t qHash(const CartProductNameAndMaterialNumber &value, size_t seed) noexcept
{
    return Hasher{seed ^ kProductNameSeed, {}}
        .add(value.productName)
        .add(value.materialNumber)
        .add(value.composition)
        .add(value.sgUnique)
        .add(value.barcode)
        .add(value.orderNumber)
        .add(value.custOrder)
        .seed;
}

QString CartProduct::toString() const
{
    return QStringLiteral("CartProduct(composition: ") % of(composition) % QStringLiteral(", materialName: ")
        % of(materialName) % QStringLiteral(", materialNumber: ") % of(materialNumber)
        % QStringLiteral(", sgUnique: ") % of(sgUnique) % QStringLiteral(", barcode: ") % of(barcode)
        % QStringLiteral(", orderNumber: ") % of(orderNumber) % QStringLiteral(", custOrder: ") % of(custOrder)
        % QStringLiteral(", type: ") % textForm(type) % u')';
}

// All eight fields are hashed, the enum as its int, so products equal under the defaulted == hash
// equal.
size_t qHash(const CartProduct &value, size_t seed) noexcept
{
    return Hasher{seed ^ kProductSeed, {}}
        .add(value.composition)
        .add(value.materialName)
        .add(value.materialNumber)
        .add(value.sgUnique)
        .add(value.barcode)
        .add(value.orderNumber)
        .add(value.custOrder)
        .add(int(value.type))
        .seed;
}

// Concatenates with no separator: material number 4711 with sgUnique A1 gives 4711A1, and without
// one it gives 4711_nsgu_.
QString CartEntry::makeId(const QString &materialNumber, const std::optional<QString> &sgUnique)
{
    return materialNumber + (sgUnique ? *sgUnique : QStringLiteral("_nsgu_"));
}

QString CartEntry::toString() const
{
    return QStringLiteral("CartEntry(product: ") % product.toString() % QStringLiteral(", id: ") % id
        % QStringLiteral(", quantity: ") % of(quantity) % QStringLiteral(", comment: ") % of(comment) % u')';
}

// The product is hashed separately with seed 0 and mixed in as one value, so that part does not
// depend on this call's seed.
size_t qHash(const CartEntry &value, size_t seed) noexcept
{
    return Hasher{seed ^ kEntrySeed, {}}
        .add(qHash(value.product))
        .add(value.id)
        .add(value.quantity)
        .add(value.comment)
        .seed;
}

QString CartCustomRequest::toString() const
{
    return QStringLiteral("CartCustomRequest(cartProductNameAndMaterialNumber: ")
        % of(cartProductNameAndMaterialNumber) % QStringLiteral(", description: ") % description
        % QStringLiteral(", id: ") % id % QStringLiteral(", quantity: ") % of(quantity) % u')';
}

// A wish without a product feeds an empty optional<int>, so Hasher mixes its fixed none constant
// where the product's hash would go.
size_t qHash(const CartCustomRequest &value, size_t seed) noexcept
{
    Hasher hasher{seed ^ kRequestSeed, {}};
    if (value.cartProductNameAndMaterialNumber)
        hasher.add(qHash(*value.cartProductNameAndMaterialNumber));
    else
        hasher.add(std::optional<int>());
    return hasher.add(value.description).add(value.id).add(value.quantity).seed;
}

// Street and house number go on the first line and post code and city on the second, each pair
// joined by a space; shipTo does not appear.
QString CartAddress::addressText(const ShipToParty &party)
{
    return of(party.street) % u' ' % of(party.houseNumber) % u'\n' % of(party.postCode) % u' ' % of(party.city);
}

// Parties with the same street, house number, post code and city get the same id even when shipTo
// differs. The size_t hash is cast to qint64, so large hashes become negative ids.
CartAddress CartAddress::fromShipToParty(const ShipToParty &party)
{
    // Any hash that is equal for equal texts serves: the id is never stored or sent.
    return CartAddress{qint64(qHash(addressText(party), 0)), party.city, party.street, party.houseNumber,
                       party.postCode, party.shipTo};
}

QString CartAddress::toString() const
{
    return QStringLiteral("CartAddress(id: ") % of(id) % QStringLiteral(", city: ") % of(city)
        % QStringLiteral(", street: ") % of(street) % QStringLiteral(", houseNumber: ") % of(houseNumber)
        % QStringLiteral(", postCode: ") % of(postCode) % QStringLiteral(", shipTo: ") % of(shipTo) % u')';
}

size_t qHash(const CartAddress &value, size_t seed) noexcept
{
    return Hasher{seed ^ kAddressSeed, {}}
        .add(value.id)
        .add(value.city)
        .add(value.street)
        .add(value.houseNumber)
        .add(value.postCode)
        .add(value.shipTo)
        .seed;
}

// Each set field in changes replaces the copy's value whole. For nullable fields, cleared<T>()
// sets the outer optional around an inner none, which clears the field, while an unset outer
// optional keeps it.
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
    // CartCustomer has no toString, so its text is built inline with both flags as true or false.
    const QString customerText = QStringLiteral("CartCustomer(email: ") % customer.email
        % QStringLiteral(", customerNumber: ") % customer.customerNumber % QStringLiteral(", isQelvoUser: ")
        % (customer.isQelvoUser ? QStringLiteral("true") : QStringLiteral("false"))
        % QStringLiteral(", isCustomerUser: ")
        % (customer.isCustomerUser ? QStringLiteral("true") : QStringLiteral("false")) % u')';
    // normalOptions, labLineOptions and customerReference are appended as plain strings, not
    // through of().
    return QStringLiteral("CartData(labLineEntries: ") % of(labLineEntries) % QStringLiteral(", normalEntries: ")
        % of(normalEntries) % QStringLiteral(", customRequests: ") % of(customRequests)
        % QStringLiteral(", normalOptions: ") % normalOptions % QStringLiteral(", labLineOptions: ")
        % labLineOptions % QStringLiteral(", normalDeliveryDate: ") % of(normalDeliveryDate)
        % QStringLiteral(", labLineDeliveryDate: ") % of(labLineDeliveryDate)
        % QStringLiteral(", selectedAddress: ") % of(selectedAddress) % QStringLiteral(", addresses: ")
        % of(addresses) % QStringLiteral(", customer: ") % customerText % QStringLiteral(", customerReference: ")
        % customerReference % QStringLiteral(", emptiesReturnedCylinder: ") % of(emptiesReturnedCylinder)
        % QStringLiteral(", emptiesReturnedBundle: ") % of(emptiesReturnedBundle)
        % QStringLiteral(", emptiesReturnedPallet: ") % of(emptiesReturnedPallet) % u')';
}

// All fourteen fields go in declaration order, so carts equal under the defaulted == hash equal.
size_t qHash(const CartData &value, size_t seed) noexcept
{
    Hasher hasher{seed ^ kDataSeed, {}};
    // Entries are hashed one by one with seed 0 after the list size, which keeps the split between
    // labLineEntries and normalEntries in the hash.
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
    // A missing address mixes in the same fixed constant that Hasher uses for none.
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
