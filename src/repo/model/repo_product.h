#pragma once

#include "api/model/delivery_elements.h"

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
    RepoProduct(const DeliveryElement &element, QString uniqueOrderID);
    // The item at that row of a decoded answer, which it shares.
    RepoProduct(DeliveryElements elements, qsizetype row, QString uniqueOrderID);

    // The delivery element's fields by their names (the dates as received).
#define KESTRIO_REPO_PRODUCT_ACCESSOR(name, key, kind, place, values)                                        \
    [[nodiscard]] const DeliveryElementValue<ostrel_api::DeliveryFieldKind::kind> &name() const              \
    {                                                                                                        \
        return d->elements.value<DeliveryElements::Field::name>(d->row);                                     \
    }
    OSTREL_DELIVERY_FIELDS(KESTRIO_REPO_PRODUCT_ACCESSOR)
#undef KESTRIO_REPO_PRODUCT_ACCESSOR
    [[nodiscard]] const QString &uniqueOrderID() const
    {
        return d->uniqueOrderID;
    }

    // The special-gas identifier, "" when there is none: the key under which
    // documents are cached.
    [[nodiscard]] QString sgUniqueOrEmpty() const
    {
        return SG_UNIQUE().value_or(QString());
    }

    // A new item equal to this one but for the two status fields.
    [[nodiscard]] RepoProduct copyWith(std::optional<QString> cylinderFillingStatus,
                                       std::optional<QString> cylinderInUseStatus) const;

    // "89" and two decimal digits at the first or, failing that, the second character.
    [[nodiscard]] bool isSpecialGas() const
    {
        return isSpecialGasMaterialNumber(materialNumber());
    }
    [[nodiscard]] static bool isSpecialGasMaterialNumber(const QString &materialNumber);

    // Barcode or "-bc-", "_", cylinder number, "_", delivery date as received.
    [[nodiscard]] static QString generateOrderID(const DeliveryElement &element);
    [[nodiscard]] static QString generateOrderID(const DeliveryElements &elements, qsizetype row);

    // The answer's columns it reads and its row there.
    [[nodiscard]] const DeliveryElements &elements() const
    {
        return d->elements;
    }
    [[nodiscard]] qsizetype row() const
    {
        return d->row;
    }

    // The delivery element it was made from.
    [[nodiscard]] DeliveryElement element() const
    {
        return d->elements.at(d->row);
    }

    [[nodiscard]] bool sameItem(const RepoProduct &other) const
    {
        return d == other.d;
    }

    // "RepoProduct{materialNumber: ..., uniqueOrderID: ..., remark: ...}"; none shows as null.
    [[nodiscard]] QString toString() const;

private:
    struct Data {
        DeliveryElements elements;
        qsizetype row = 0;
        QString uniqueOrderID;
    };
    static const std::shared_ptr<const Data> &emptyData();
    std::shared_ptr<const Data> d;
};

} // namespace kestrio
