#include "api/model/delivery_element.h"

#include <QStringList>

namespace kestrio {

namespace {

QString show(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

QString show(const std::optional<bool> &value)
{
    if (!value)
        return QStringLiteral("null");
    return *value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString DeliveryElement::toString() const
{
    const QStringList parts{
        QStringLiteral("materialNumber: ") % materialNumber,
        QStringLiteral("cylinderFillingStatus: ") % show(cylinderFillingStatus),
        QStringLiteral("cylinderInUseStatus: ") % show(cylinderInUseStatus),
        QStringLiteral("materialName: ") % show(materialName),
        QStringLiteral("direction: ") % show(direction),
        QStringLiteral("cylinderVolume: ") % show(cylinderVolume),
        QStringLiteral("cylinderValve: ") % show(cylinderValve),
        QStringLiteral("orderItemNumber: ") % show(orderItemNumber),
        QStringLiteral("shipTo: ") % shipTo,
        QStringLiteral("deliveryDate: ") % deliveryDate,
        QStringLiteral("cylinderNumber: ") % cylinderNumber,
        QStringLiteral("carrierGas: ") % show(carrierGas),
        QStringLiteral("SG_UNIQUE: ") % show(SG_UNIQUE),
        QStringLiteral("orderNumber: ") % orderNumber,
        QStringLiteral("deliverNoteNumber: ") % deliverNoteNumber,
        QStringLiteral("customerOrderNumber: ") % show(customerOrderNumber),
        QStringLiteral("lablineMixtureName: ") % show(lablineMixtureName),
        QStringLiteral("barCode: ") % show(barCode),
        QStringLiteral("testDate: ") % show(testDate),
        QStringLiteral("VALDATE: ") % show(VALDATE),
        QStringLiteral("expirationDate: ") % show(expirationDate),
        QStringLiteral("productionDate: ") % show(productionDate),
        QStringLiteral("CUSTBARCODE: ") % show(CUSTBARCODE),
        QStringLiteral("orderDate: ") % show(orderDate),
        QStringLiteral("remark: ") % show(remark),
    };
    return QStringLiteral("DeliveryElement{") % parts.join(QStringLiteral(", ")) % u'}';
}

} // namespace kestrio
