/*
 * Builds the id under which repeated additions of a product merge into one cart line, prints a
 * line for debugging and hashes all four of its fields.
 */
#include "cart/model/cart_entry.h"

#include "cart/model/cart_record_hash.h"
#include "cart/model/cart_text_form.h"

namespace kestrio {

using namespace cart_hash;
using cart_text::of;

// Example: material number 4711 with sgUnique A1 gives 4711A1, and without one gives 4711_nsgu_;
// an empty sgUnique gives just 4711, which differs from the none case.
QString CartEntry::makeId(const QString &materialNumber, const std::optional<QString> &sgUnique)
{
    return materialNumber + (sgUnique ? *sgUnique : QStringLiteral("_nsgu_"));
}

QString CartEntry::toString() const
{
    return QStringLiteral("CartEntry(product: ") % product.toString() % QStringLiteral(", id: ") % id
           % QStringLiteral(", quantity: ") % of(quantity) % QStringLiteral(", comment: ") % of(comment)
           % u')';
}

size_t qHash(const CartEntry &value, size_t seed) noexcept
{
    return Hasher{seed ^ kEntrySeed, {}}
        .add(qHash(value.product))
        .add(value.id)
        .add(value.quantity)
        .add(value.comment)
        .seed;
}

} // namespace kestrio
