/*
 * Prints a free-text wish for debugging and hashes all four of its fields with the shared Hasher,
 * so wishes equal under the defaulted == hash equal.
 */
#include "cart/model/cart_custom_request.h"

#include "cart/model/cart_record_hash.h"
#include "cart/model/cart_text_form.h"

namespace kestrio {

using namespace cart_hash;
using cart_text::of;

QString CartCustomRequest::toString() const
{
    return QStringLiteral("CartCustomRequest(cartProductNameAndMaterialNumber: ")
           % of(cartProductNameAndMaterialNumber) % QStringLiteral(", description: ") % description
           % QStringLiteral(", id: ") % id % QStringLiteral(", quantity: ") % of(quantity) % u')';
}

size_t qHash(const CartCustomRequest &value, size_t seed) noexcept
{
    Hasher hasher{seed ^ kRequestSeed, {}};
    // A named product is hashed on its own with seed 0 and mixed in as one value; without one, an
    // empty optional<int> makes Hasher mix in its fixed none constant at that position.
    if (value.cartProductNameAndMaterialNumber)
        hasher.add(qHash(*value.cartProductNameAndMaterialNumber));
    else
        hasher.add(std::optional<int>());
    return hasher.add(value.description).add(value.id).add(value.quantity).seed;
}

} // namespace kestrio
