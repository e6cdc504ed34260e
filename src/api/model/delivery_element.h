#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// One delivered item (a cylinder or another product). The six plain texts are
// always present; the live strategy drops answers that lack one of them.
struct DeliveryElement {
    QString materialNumber;
    std::optional<QString> cylinderFillingStatus;
    std::optional<QString> cylinderInUseStatus;
    std::optional<QString> materialName;
    std::optional<bool> direction;
    std::optional<QString> cylinderVolume;
    std::optional<QString> cylinderValve;
    std::optional<QString> orderItemNumber;
    QString shipTo;
    QString deliveryDate;
    QString cylinderNumber;
    std::optional<QString> carrierGas;
    std::optional<QString> SG_UNIQUE;
    QString orderNumber;
    QString deliverNoteNumber;
    std::optional<QString> customerOrderNumber;
    std::optional<QString> lablineMixtureName;
    std::optional<QString> barCode;
    std::optional<QString> testDate;
    std::optional<QString> VALDATE;
    std::optional<QString> expirationDate;
    std::optional<QString> productionDate;
    std::optional<QString> CUSTBARCODE;
    std::optional<QString> orderDate;
    std::optional<QString> remark;

    // "DeliveryElement{materialNumber: ..., ...}"; a missing value shows as null.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const DeliveryElement &, const DeliveryElement &) = default;
};

} // namespace kestrio
