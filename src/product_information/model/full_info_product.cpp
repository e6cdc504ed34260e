/*
 * Copies a FullProduct into the product card's display struct. A missing material name or mixture
 * name becomes an empty string; the other optional fields stay optional.
 */
#include "product_information/model/full_info_product.h"

namespace kestrio {

FullInfoProduct fullProductToFullInfoProduct(const FullProduct &product)
{
    // Designated initializers must follow FullInfoProduct's declaration order, so a new field has
    // to be added here at its place in that order. value_or(QString()) turns a missing name into
    // an empty string for the card's plain-string fields.
    return FullInfoProduct{
        .cylinderNumber = product.cylinderNumber(),
        .materialNumber = product.materialNumber(),
        .deliveryDate = product.deliveryDate(),
        .materialName = product.materialName().value_or(QString()),
        .bottleStatus = product.getBottleStatus(),
        .isSpecialGas = product.isSpecialGas(),
        .lablineMixtureName = product.lablineMixtureName().value_or(QString()),
        .productionDate = product.productionDate(),
        .expirationDate = product.expirationDate(),
        .cylinderValve = product.cylinderValve(),
        .cylinderVolume = product.cylinderVolume(),
        .carrierGas = product.carrierGas(),
        .orderItemNumber = product.orderItemNumber(),
        .deliverNoteNumber = product.deliverNoteNumber(),
        .customerOrderNumber = product.customerOrderNumber(),
        .barCode = product.barCode(),
        .orderNumber = product.orderNumber(),
        .certificateOfAnalysisUrl = product.certificateOfAnalysisUrl(),
        .safetyDataSheetUrl = product.safetyDataSheetUrl(),
        .calibrationCertificateUrl = product.calibrationCertificateUrl(),
        .productDataSheetUrl = product.productDataSheetUrl(),
        .uniqueOrderID = product.uniqueOrderID(),
        .sgUnique = product.SG_UNIQUE(),
        .remark = product.remark(),
        .shipTo = product.shipTo(),
    };
}

} // namespace kestrio
