#pragma once

#include "product_information/model/full_info_product.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

enum class ProductDocumentKind {
    safetyDataSheet,
    productDataSheet,
    certificateOfAnalysis,
    calibrationCertificate
};

struct ProductDocumentButton {
    ProductDocumentKind kind = ProductDocumentKind::safetyDataSheet;
    QString label;
    // None: the button is disabled.
    std::optional<QString> reference;

    bool operator==(const ProductDocumentButton &) const = default;
};

struct ProductLabelValue {
    QString label;
    QString value;

    bool operator==(const ProductLabelValue &) const = default;
};

// Which parts the product card shows: laboratory users see more of a special
// gas, and a special gas is requested instead of re-ordered.
struct ProductCardParts {
    static constexpr int kLongRemark = 14;

    bool showMixtureName = false;
    bool showProductionDate = false;
    bool showExpiryDate = false;
    bool showRemark = false;
    bool longRemark = false;
    bool isRequest = false;
    QList<ProductDocumentButton> documents;
    // Empty: no extra box.
    QList<ProductLabelValue> extraRows;

    [[nodiscard]] static ProductCardParts of(const FullInfoProduct &product, bool isQelvoUser);

    bool operator==(const ProductCardParts &) const = default;
};

} // namespace kestrio
