#include "api/model/delivery_element.h"

#include "platform/text/optional_text.h"

#include <QStringList>

namespace kestrio {

QString DeliveryElement::toString() const
{
    const QStringList parts{
        QStringLiteral("materialNumber: ") % materialNumber,
        QStringLiteral("cylinderFillingStatus: ") % optionalText(cylinderFillingStatus),
        QStringLiteral("cylinderInUseStatus: ") % optionalText(cylinderInUseStatus),
        QStringLiteral("materialName: ") % optionalText(materialName),
        QStringLiteral("direction: ") % optionalText(direction),
        QStringLiteral("cylinderVolume: ") % optionalText(cylinderVolume),
        QStringLiteral("cylinderValve: ") % optionalText(cylinderValve),
        QStringLiteral("orderItemNumber: ") % optionalText(orderItemNumber),
        QStringLiteral("shipTo: ") % shipTo,
        QStringLiteral("deliveryDate: ") % deliveryDate,
        QStringLiteral("cylinderNumber: ") % cylinderNumber,
        QStringLiteral("carrierGas: ") % optionalText(carrierGas),
        QStringLiteral("SG_UNIQUE: ") % optionalText(SG_UNIQUE),
        QStringLiteral("orderNumber: ") % orderNumber,
        QStringLiteral("deliverNoteNumber: ") % deliverNoteNumber,
        QStringLiteral("customerOrderNumber: ") % optionalText(customerOrderNumber),
        QStringLiteral("lablineMixtureName: ") % optionalText(lablineMixtureName),
        QStringLiteral("barCode: ") % optionalText(barCode),
        QStringLiteral("testDate: ") % optionalText(testDate),
        QStringLiteral("VALDATE: ") % optionalText(VALDATE),
        QStringLiteral("expirationDate: ") % optionalText(expirationDate),
        QStringLiteral("productionDate: ") % optionalText(productionDate),
        QStringLiteral("CUSTBARCODE: ") % optionalText(CUSTBARCODE),
        QStringLiteral("orderDate: ") % optionalText(orderDate),
        QStringLiteral("remark: ") % optionalText(remark),
    };
    return QStringLiteral("DeliveryElement{") % parts.join(QStringLiteral(", ")) % u'}';
}

} // namespace kestrio
