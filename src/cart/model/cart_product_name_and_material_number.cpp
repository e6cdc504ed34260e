/*
 * Prints the product reference of a free-text wish for debugging and hashes all seven of its
 * fields, so references equal under the defaulted == hash equal.
 */
#include "cart/model/cart_product_name_and_material_number.h"

#include "cart/model/cart_record_hash.h"
#include "cart/model/cart_text_form.h"

namespace kestrio {

using namespace cart_hash;
using cart_text::of;

QString CartProductNameAndMaterialNumber::toString() const
{
    return QStringLiteral("CartProductNameAndMaterialNumber(productName: ") % of(productName)
           % QStringLiteral(", materialNumber: ") % of(materialNumber) % QStringLiteral(", composition: ")
           % of(composition) % QStringLiteral(", sgUnique: ") % of(sgUnique) % QStringLiteral(", barcode: ")
           % of(barcode) % QStringLiteral(", orderNumber: ") % of(orderNumber)
           % QStringLiteral(", custOrder: ") % of(custOrder) % u')';
}

// The Hasher starts from the caller's seed XORed with kProductNameSeed, so seed 0 starts at that
// constant itself. The fields go in declaration order, and each add depends on the running seed,
// so reordering the calls changes the results.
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

} // namespace kestrio
