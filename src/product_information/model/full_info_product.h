#pragma once

#include "common/bottle_status.h"
#include "repo/model/full_product.h"

#include <QString>

#include <optional>

namespace kestrio {

// The display copy of one delivered product that the product card shows.
struct FullInfoProduct {
    QString cylinderNumber;
    QString materialNumber;
    QString deliveryDate;
    QString materialName;
    BottleStatus bottleStatus = BottleStatus::empty;
    bool isSpecialGas = false;
    QString lablineMixtureName;
    std::optional<QString> productionDate;
    std::optional<QString> expirationDate;
    std::optional<QString> cylinderValve;
    std::optional<QString> cylinderVolume;
    std::optional<QString> carrierGas;
    std::optional<QString> orderItemNumber;
    QString deliverNoteNumber;
    std::optional<QString> customerOrderNumber;
    std::optional<QString> barCode;
    QString orderNumber;
    std::optional<QString> certificateOfAnalysisUrl;
    std::optional<QString> safetyDataSheetUrl;
    std::optional<QString> calibrationCertificateUrl;
    std::optional<QString> productDataSheetUrl;
    QString uniqueOrderID;
    std::optional<QString> sgUnique;
    std::optional<QString> remark;
    QString shipTo;

    bool operator==(const FullInfoProduct &) const = default;
};

// Field by field; the bottle status is worked out once, here (an in-use
// text that does not parse counts as not in use).
[[nodiscard]] FullInfoProduct fullProductToFullInfoProduct(const FullProduct &product);

} // namespace kestrio
