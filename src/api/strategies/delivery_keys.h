#pragma once

#include "api/model/delivery_element.h"

#include <optional>

namespace kestrio {

// What a delivery element takes for a key that its delivery object lacks.
struct MissingDeliveryKeys {
    std::optional<QString> text;   // every optional text but "SG_NAME" and "REMARK"
    std::optional<QString> status; // "CYLSTATUS" and "INUSE_STATUS"
    std::optional<bool> direction; // "DIRECTION"
};

// A delivery object as a DeliveryElement: the demonstration's mapping, and
// the one the live strategy's answer reader must agree with. The object names its 25 values after the backend's keys
// (std::optional texts, "DIRECTION" a std::optional<bool>). The six texts a
// DeliveryElement always has are "" when missing; "SG_NAME" and "REMARK"
// stay none.
template<class Delivery>
DeliveryElement deliveryElementOf(const Delivery &d, const MissingDeliveryKeys &missing = {})
{
    const auto text = [&missing](const std::optional<QString> &value) { return value ? value : missing.text; };
    const auto status = [&missing](const std::optional<QString> &value) {
        return value ? value : missing.status;
    };
    DeliveryElement e;
    e.materialNumber = d.MAT.value_or(QString());
    e.cylinderFillingStatus = status(d.CYLSTATUS);
    e.cylinderInUseStatus = status(d.INUSE_STATUS);
    e.materialName = text(d.MATNAME);
    e.direction = d.DIRECTION ? d.DIRECTION : missing.direction;
    e.cylinderVolume = text(d.VOLUME);
    e.cylinderValve = text(d.VALVE);
    e.orderItemNumber = text(d.ORDERITEM);
    e.shipTo = d.SHIPTO.value_or(QString());
    e.deliveryDate = d.DELDATE.value_or(QString());
    e.cylinderNumber = d.CYLNUM.value_or(QString());
    e.carrierGas = text(d.CARRIER);
    e.SG_UNIQUE = text(d.SG_UNIQUE);
    e.orderNumber = d.ORDERNUMBER.value_or(QString());
    e.deliverNoteNumber = d.DELNUMBER.value_or(QString());
    e.customerOrderNumber = text(d.CUST_ORDER);
    e.lablineMixtureName = d.SG_NAME;
    e.barCode = text(d.BARCODE);
    e.testDate = text(d.TESTDATE);
    e.VALDATE = text(d.VALDATE);
    e.expirationDate = text(d.SG_VALDATE);
    e.productionDate = text(d.PRODDATE);
    e.CUSTBARCODE = text(d.CUSTBARCODE);
    e.orderDate = text(d.ORDERDATE);
    e.remark = d.REMARK;
    return e;
}

} // namespace kestrio
