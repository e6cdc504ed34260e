/*
 * Decides what the product card shows for one product and one user. A special gas seen when
 * isQelvoUser is set is the lab case: it shows the mixture name and dates, two more document
 * buttons and a box of extra rows. The document buttons come in a fixed order, and an empty
 * reference disables a button just as a missing one does.
 */
#include "product_information/model/product_card_parts.h"

#include "l10n/s.h"

namespace kestrio {

ProductCardParts ProductCardParts::of(const FullInfoProduct &product, bool isQelvoUser)
{
    const bool special = product.isSpecialGas;
    const bool lab = special && isQelvoUser;
    ProductCardParts parts;
    parts.showMixtureName = lab;
    parts.showProductionDate = lab && product.productionDate.has_value();
    parts.showExpiryDate = lab && product.expirationDate.has_value();
    parts.showRemark = product.remark && !product.remark->isEmpty();
    // A remark of 14 characters already counts as long; one of 13 does not.
    parts.longRemark = parts.showRemark && product.remark->size() >= kLongRemark;
    // Whether the card requests rather than re-orders depends on the special flag alone, not on
    // the user.
    parts.isRequest = special;

    parts.documents.append({ProductDocumentKind::safetyDataSheet, S::product_safetyDataSheet_button(),
                            product.safetyDataSheetUrl});
    // The button orders that result are: safety and product data sheets for a non-special gas, the
    // safety sheet alone for a special gas, and safety, analysis and calibration for the lab case.
    if (!special) {
        parts.documents.append({ProductDocumentKind::productDataSheet, S::product_productDataSheet_button(),
                                product.productDataSheetUrl});
    }
    if (lab) {
        parts.documents.append({ProductDocumentKind::certificateOfAnalysis,
                                S::product_certificateOfAnalysis_button(), product.certificateOfAnalysisUrl});
        parts.documents.append({ProductDocumentKind::calibrationCertificate,
                                S::product_calibrationCertificate_button(),
                                product.calibrationCertificateUrl});
    }
    for (ProductDocumentButton &button : parts.documents) {
        // An empty reference is cleared, so its button is disabled like one with no reference.
        if (button.reference && button.reference->isEmpty())
            button.reference.reset();
    }

    if (lab) {
        const auto add = [&parts](const QString &label, const std::optional<QString> &value) {
            if (value)
                parts.extraRows.append({label, *value});
        };
        add(S::product_cylinderValve_label(), product.cylinderValve);
        add(S::product_cylinderVolume_label(), product.cylinderVolume);
        add(S::product_carrierGas_label(), product.carrierGas);
        // The delivery note number is always listed, even when empty. The order number and ship-to
        // need text, while the optional rows need only be present.
        parts.extraRows.append({S::product_deliveryNoteNumber_label(), product.deliverNoteNumber});
        add(S::product_customerOrderNumber_label(), product.customerOrderNumber);
        add(S::product_barcodeNumber_label(), product.barCode);
        if (!product.orderNumber.isEmpty())
            parts.extraRows.append({S::product_orderNumber_label(), product.orderNumber});
        if (!product.shipTo.isEmpty())
            parts.extraRows.append({S::product_shipToParty_label(), product.shipTo});
    }
    return parts;
}

} // namespace kestrio
