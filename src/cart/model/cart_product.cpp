/*
 * Prints a cart product for debugging and hashes all eight of its fields, so products equal under
 * the defaulted == hash equal.
 */
#include "cart/model/cart_product.h"

#include "cart/model/cart_record_hash.h"
#include "cart/model/cart_text_form.h"

namespace kestrio {

using namespace cart_hash;
using cart_text::of;

QString CartProduct::toString() const
{
    return QStringLiteral("CartProduct(composition: ") % of(composition) % QStringLiteral(", materialName: ")
           % of(materialName) % QStringLiteral(", materialNumber: ") % of(materialNumber)
           % QStringLiteral(", sgUnique: ") % of(sgUnique) % QStringLiteral(", barcode: ") % of(barcode)
           % QStringLiteral(", orderNumber: ") % of(orderNumber) % QStringLiteral(", custOrder: ")
           % of(custOrder) % QStringLiteral(", type: ") % textForm(type) % u')';
}

// The enum goes in as its int value. An unset optional such as barcode mixes in Hasher's fixed
// constant, so none and an empty string are fed in as different values. The order of the add calls
// is part of the result.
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

} // namespace kestrio
