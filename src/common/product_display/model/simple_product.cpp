/*
 * Builds the debug text of a SimpleProduct by concatenating every field in declaration order.
 * Optional fields go through optionalText, and the flag is written as true or false.
 */
#include "common/product_display/model/simple_product.h"

#include "platform/text/optional_text.h"

namespace kestrio {

QString SimpleProduct::toString() const
{
    // The free kestrio::toString is qualified, because inside this member the member toString
    // would hide it.
    return u"SimpleProduct{type: " % kestrio::toString(type) % u", composition: " % optionalText(composition)
           % u", materialName: " % materialName % u", materialNumber: " % materialNumber
           % u", cylinderNumber: " % cylinderNumber % u", deliveryDate: " % deliveryDate
           % u", productionDate: " % optionalText(productionDate) % u", expirationDate: "
           % optionalText(expirationDate) % u", barcode: " % optionalText(barcode) % u", sgUnique: "
           % optionalText(sgUnique) % u", remark: " % optionalText(remark) % u", filled: "
           % (filled ? u"true" : u"false") % u'}';
}

} // namespace kestrio
