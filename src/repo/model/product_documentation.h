#pragma once

#include "api/model/qelvo_docs_data.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kestrio {

// The documents of one product as the documents repository caches them. A
// placeholder (the backend had nothing for the product) has only the
// material number, SG_UNIQUE and date.
struct ProductDocumentation {
    std::optional<QString> certificateOfAnalysisName;
    std::optional<QString> certificateOfAnalysisUrl;
    std::optional<QString> safetyDataSheetName;
    std::optional<QString> safetyDataSheetUrl;
    std::optional<QString> calibrationCertificateName;
    std::optional<QString> calibrationCertificateUrl;
    std::optional<QString> productDataSheetName;
    std::optional<QString> productDataSheetUrl;
    QString materialNumber;
    // "" for a product without a special-gas identifier.
    QString SG_UNIQUE;
    // When the entry was fetched (or found missing), in milliseconds of the
    // repository's monotonic clock.
    qint64 date = 0;

    [[nodiscard]] static ProductDocumentation fromDocsData(const QelvoDocsData &data, QString materialNumber,
                                                           QString sgUnique, qint64 date);
    [[nodiscard]] static ProductDocumentation placeholder(QString materialNumber, QString sgUnique,
                                                          qint64 date);

    // "ProductDocumentation{certificateOfAnalysisName: ..., ...}"; none shows as null.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ProductDocumentation &, const ProductDocumentation &) = default;
};

} // namespace kestrio
