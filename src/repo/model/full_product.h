#pragma once

#include "common/bottle_status.h"
#include "common/filling_status.h"
#include "common/in_use_status.h"
#include "repo/model/display_dates.h"
#include "repo/model/product_documentation.h"
#include "repo/model/repo_product.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace kestrio {

// A delivered item joined with its documents, its dates turned into display
// texts: what every view, the cart and the order history work with. Items are
// told apart by uniqueOrderID.
//
// Immutable and implicitly shared like RepoProduct (it keeps the RepoProduct
// and the cached documentation it was made from, not copies), so lists of
// tens of thousands of items are published and grouped without deep copies.
// There is no value equality; sameItem tells whether two handles are the
// very same record.
class FullProduct {
public:
    // The display dates made for the answers a list's items come from, so
    // that the items of one answer share them.
    using DateCache = QList<std::shared_ptr<const DisplayDates>>;

    FullProduct();

    // The joining constructor. Without documentation (or with one that has
    // no document) the eight document fields are none.
    [[nodiscard]] static FullProduct
    fromRepoProductAndProductDocumentation(const RepoProduct &product,
                                           std::shared_ptr<const ProductDocumentation> documentation,
                                           DateCache *dateCache = nullptr);
    [[nodiscard]] static FullProduct
    fromRepoProductAndProductDocumentation(const RepoProduct &product,
                                           const std::optional<ProductDocumentation> &documentation);

    // Exactly eight characters yyyyMMdd become "dd-MM\u200B-yyyy" (not
    // validated); any other length is returned unchanged.
    [[nodiscard]] static QString fixDateString(const QString &date);
    [[nodiscard]] static std::optional<QString> fixOptionalDateString(const std::optional<QString> &date);

    [[nodiscard]] const QString &materialNumber() const { return d->item.materialNumber(); }
    [[nodiscard]] const std::optional<QString> &cylinderFillingStatus() const
    {
        return d->item.cylinderFillingStatus();
    }
    [[nodiscard]] const std::optional<QString> &cylinderInUseStatus() const
    {
        return d->item.cylinderInUseStatus();
    }
    [[nodiscard]] const std::optional<QString> &materialName() const { return d->item.materialName(); }
    [[nodiscard]] std::optional<bool> direction() const { return d->item.direction(); }
    [[nodiscard]] const std::optional<QString> &cylinderVolume() const { return d->item.cylinderVolume(); }
    [[nodiscard]] const std::optional<QString> &cylinderValve() const { return d->item.cylinderValve(); }
    [[nodiscard]] const std::optional<QString> &orderItemNumber() const { return d->item.orderItemNumber(); }
    [[nodiscard]] const QString &shipTo() const { return d->item.shipTo(); }
    // Display text.
    [[nodiscard]] const QString &deliveryDate() const { return *d->deliveryDate; }
    [[nodiscard]] const QString &cylinderNumber() const { return d->item.cylinderNumber(); }
    [[nodiscard]] const std::optional<QString> &carrierGas() const { return d->item.carrierGas(); }
    [[nodiscard]] const std::optional<QString> &SG_UNIQUE() const { return d->item.SG_UNIQUE(); }
    [[nodiscard]] const QString &orderNumber() const { return d->item.orderNumber(); }
    [[nodiscard]] const QString &deliverNoteNumber() const { return d->item.deliverNoteNumber(); }
    [[nodiscard]] const std::optional<QString> &customerOrderNumber() const
    {
        return d->item.customerOrderNumber();
    }
    [[nodiscard]] const std::optional<QString> &lablineMixtureName() const
    {
        return d->item.lablineMixtureName();
    }
    [[nodiscard]] const std::optional<QString> &barCode() const { return d->item.barCode(); }
    [[nodiscard]] const std::optional<QString> &testDate() const { return d->item.testDate(); }
    [[nodiscard]] const std::optional<QString> &VALDATE() const { return d->item.VALDATE(); }
    // Display texts.
    [[nodiscard]] const std::optional<QString> &expirationDate() const { return *d->expirationDate; }
    [[nodiscard]] const std::optional<QString> &productionDate() const { return *d->productionDate; }
    [[nodiscard]] const std::optional<QString> &CUSTBARCODE() const { return d->item.CUSTBARCODE(); }
    [[nodiscard]] const std::optional<QString> &orderDate() const { return *d->orderDate; }

    [[nodiscard]] const std::optional<QString> &certificateOfAnalysisName() const
    {
        return doc(&ProductDocumentation::certificateOfAnalysisName);
    }
    [[nodiscard]] const std::optional<QString> &certificateOfAnalysisUrl() const
    {
        return doc(&ProductDocumentation::certificateOfAnalysisUrl);
    }
    [[nodiscard]] const std::optional<QString> &safetyDataSheetName() const
    {
        return doc(&ProductDocumentation::safetyDataSheetName);
    }
    [[nodiscard]] const std::optional<QString> &safetyDataSheetUrl() const
    {
        return doc(&ProductDocumentation::safetyDataSheetUrl);
    }
    [[nodiscard]] const std::optional<QString> &calibrationCertificateName() const
    {
        return doc(&ProductDocumentation::calibrationCertificateName);
    }
    [[nodiscard]] const std::optional<QString> &calibrationCertificateUrl() const
    {
        return doc(&ProductDocumentation::calibrationCertificateUrl);
    }
    [[nodiscard]] const std::optional<QString> &productDataSheetName() const
    {
        return doc(&ProductDocumentation::productDataSheetName);
    }
    [[nodiscard]] const std::optional<QString> &productDataSheetUrl() const
    {
        return doc(&ProductDocumentation::productDataSheetUrl);
    }

    [[nodiscard]] const QString &uniqueOrderID() const { return d->item.uniqueOrderID(); }
    [[nodiscard]] const std::optional<QString> &remark() const { return d->item.remark(); }

    // The item it was made from (raw dates, as received).
    [[nodiscard]] const RepoProduct &repoProduct() const { return d->item; }

    [[nodiscard]] bool isSpecialGas() const { return d->item.isSpecialGas(); }
    [[nodiscard]] FillingStatus getFillingStatus() const;
    // None when the in-use text does not parse; *error (when given) says why.
    [[nodiscard]] std::optional<InUseStatus> getInUseStatus(QString *error = nullptr) const;
    // In use first, then filled. An in-use text that does not parse is
    // ignored (with a debug line) so that no view fails on it.
    [[nodiscard]] BottleStatus getBottleStatus() const;

    [[nodiscard]] bool sameItem(const FullProduct &other) const { return d == other.d; }
    // Joined with that documentation, or with none where it has no document:
    // joining the item with it again would make an equal one.
    [[nodiscard]] bool joinedWith(const std::shared_ptr<const ProductDocumentation> &documentation) const;

    // "FullProduct{materialNumber: ..., ..., remark: ...}"; none shows as null.
    [[nodiscard]] QString toString() const;

private:
    struct Data {
        RepoProduct item;
        // Keeps the display texts that the dates point at: the views read
        // them for every row, so they are one step away.
        std::shared_ptr<const DisplayDates> dates;
        std::shared_ptr<const ProductDocumentation> documentation;
        const QString *deliveryDate = nullptr;
        const std::optional<QString> *expirationDate = nullptr;
        const std::optional<QString> *productionDate = nullptr;
        const std::optional<QString> *orderDate = nullptr;
    };
    static const std::shared_ptr<const Data> &emptyData();
    static const std::optional<QString> &none();
    const std::optional<QString> &doc(std::optional<QString> ProductDocumentation::*field) const
    {
        return d->documentation ? (*d->documentation).*field : none();
    }

    std::shared_ptr<const Data> d;
};

} // namespace kestrio
