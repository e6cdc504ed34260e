#include "common/product_display/model/simple_product.h"

namespace kestrio {

namespace {

QString text(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

} // namespace

QString SimpleProduct::toString() const
{
    return u"SimpleProduct{type: " % kestrio::toString(type) % u", composition: " % text(composition)
        % u", materialName: " % materialName % u", materialNumber: " % materialNumber
        % u", cylinderNumber: " % cylinderNumber % u", deliveryDate: " % deliveryDate
        % u", productionDate: " % text(productionDate) % u", expirationDate: " % text(expirationDate)
        % u", barcode: " % text(barcode) % u", sgUnique: " % text(sgUnique) % u", remark: " % text(remark)
        % u", filled: " % (filled ? u"true" : u"false") % u'}';
}

} // namespace kestrio
