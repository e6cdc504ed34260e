/*
 * Turns a ship-to party into a CartAddress whose id is a hash of its printable address text, so
 * parties with equal texts share an id. toString and qHash cover every field.
 */
#include "cart/model/cart_address.h"

#include "cart/model/cart_record_hash.h"
#include "cart/model/cart_text_form.h"

namespace kestrio {

using namespace cart_hash;
using cart_text::of;

QString CartAddress::addressText(const ShipToParty &party)
{
    return of(party.street) % u' ' % of(party.houseNumber) % u'\n' % of(party.postCode) % u' '
           % of(party.city);
}

CartAddress CartAddress::fromShipToParty(const ShipToParty &party)
{
    // Any hash that is equal for equal texts serves: the id is never stored or sent.
    return CartAddress{qint64(qHash(addressText(party), 0)),
                       party.city,
                       party.street,
                       party.houseNumber,
                       party.postCode,
                       party.shipTo};
}

QString CartAddress::toString() const
{
    return QStringLiteral("CartAddress(id: ") % of(id) % QStringLiteral(", city: ") % of(city)
           % QStringLiteral(", street: ") % of(street) % QStringLiteral(", houseNumber: ") % of(houseNumber)
           % QStringLiteral(", postCode: ") % of(postCode) % QStringLiteral(", shipTo: ") % of(shipTo) % u')';
}

// The hash starts from the seed mixed with kAddressSeed and adds the fields in declaration order.
// It covers the same fields as the defaulted ==, so equal addresses hash alike.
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

} // namespace kestrio
