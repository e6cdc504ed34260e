#pragma once

#include "api/model/delivery_element.h"

#include <QString>

#include <memory>
#include <optional>

namespace kestrio {

// One delivered cylinder or product as the product repository keeps it: the
// delivery element's fields unchanged plus uniqueOrderID.
//
// Immutable and implicitly shared: a copy costs one reference count, so the
// repository's lists and every view share one set of items. There is no value
// equality; sameItem tells whether two handles are the very same record.
class RepoProduct {
public:
    RepoProduct();
    RepoProduct(DeliveryElement element, QString uniqueOrderID);

    [[nodiscard]] const QString &materialNumber() const { return d->element.materialNumber; }
    [[nodiscard]] const std::optional<QString> &cylinderFillingStatus() const { return d->element.cylinderFillingStatus; }
    [[nodiscard]] const std::optional<QString> &cylinderInUseStatus() const { return d->element.cylinderInUseStatus; }
    [[nodiscard]] const std::optional<QString> &materialName() const { return d->element.materialName; }
    [[nodiscard]] std::optional<bool> direction() const { return d->element.direction; }
    [[nodiscard]] const std::optional<QString> &cylinderVolume() const { return d->element.cylinderVolume; }
    [[nodiscard]] const std::optional<QString> &cylinderValve() const { return d->element.cylinderValve; }
    [[nodiscard]] const std::optional<QString> &orderItemNumber() const { return d->element.orderItemNumber; }
    [[nodiscard]] const QString &shipTo() const { return d->element.shipTo; }
    // As received.
    [[nodiscard]] const QString &deliveryDate() const { return d->element.deliveryDate; }
    [[nodiscard]] const QString &cylinderNumber() const { return d->element.cylinderNumber; }
    [[nodiscard]] const std::optional<QString> &carrierGas() const { return d->element.carrierGas; }
    [[nodiscard]] const std::optional<QString> &SG_UNIQUE() const { return d->element.SG_UNIQUE; }
    [[nodiscard]] const QString &orderNumber() const { return d->element.orderNumber; }
    [[nodiscard]] const QString &deliverNoteNumber() const { return d->element.deliverNoteNumber; }
    [[nodiscard]] const std::optional<QString> &customerOrderNumber() const { return d->element.customerOrderNumber; }
    [[nodiscard]] const std::optional<QString> &lablineMixtureName() const { return d->element.lablineMixtureName; }
    [[nodiscard]] const std::optional<QString> &barCode() const { return d->element.barCode; }
    [[nodiscard]] const std::optional<QString> &testDate() const { return d->element.testDate; }
    [[nodiscard]] const std::optional<QString> &VALDATE() const { return d->element.VALDATE; }
    [[nodiscard]] const std::optional<QString> &expirationDate() const { return d->element.expirationDate; }
    [[nodiscard]] const std::optional<QString> &productionDate() const { return d->element.productionDate; }
    [[nodiscard]] const std::optional<QString> &CUSTBARCODE() const { return d->element.CUSTBARCODE; }
    [[nodiscard]] const std::optional<QString> &orderDate() const { return d->element.orderDate; }
    [[nodiscard]] const QString &uniqueOrderID() const { return d->uniqueOrderID; }
    [[nodiscard]] const std::optional<QString> &remark() const { return d->element.remark; }

    // The special-gas identifier, "" when there is none: the key under which
    // documents are cached.
    [[nodiscard]] QString sgUniqueOrEmpty() const { return d->element.SG_UNIQUE.value_or(QString()); }

    // A new item equal to this one but for the two status fields.
    [[nodiscard]] RepoProduct copyWith(std::optional<QString> cylinderFillingStatus,
                                       std::optional<QString> cylinderInUseStatus) const;

    // "89" and two decimal digits at the first or, failing that, the second character.
    [[nodiscard]] bool isSpecialGas() const { return isSpecialGasMaterialNumber(materialNumber()); }
    [[nodiscard]] static bool isSpecialGasMaterialNumber(const QString &materialNumber);

    // Barcode or "-bc-", "_", cylinder number, "_", delivery date as received.
    [[nodiscard]] static QString generateOrderID(const DeliveryElement &element);

    [[nodiscard]] bool sameItem(const RepoProduct &other) const { return d == other.d; }

    // "RepoProduct{materialNumber: ..., ...}"; none shows as null.
    [[nodiscard]] QString toString() const;

private:
    struct Data {
        DeliveryElement element;
        QString uniqueOrderID;
    };
    static const std::shared_ptr<const Data> &emptyData();
    std::shared_ptr<const Data> d;
};

} // namespace kestrio
