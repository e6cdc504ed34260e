#pragma once

#include "common/bottle_status.h"
#include "common/product_display/model/simple_product_type.h"
#include "repo/model/full_product.h"

#include <QString>

#include <memory>
#include <optional>

namespace kestrio {

// One stocked cylinder as the stock page shows it. Immutable and implicitly
// shared: it keeps the delivered item it was made from, so lists of tens of
// thousands of items are filtered and sorted without copying texts.
class StockManagementProduct {
public:
    // What searching and sorting compare, made once per delivered list.
    struct Keys {
        QString nameLower;
        QString materialNumberLower;
        QString cylinderNumberLower;
        // The name's place among the list's distinct names, ordered by code unit.
        int nameRank = 0;
    };

    StockManagementProduct();
    explicit StockManagementProduct(const FullProduct &product, bool selected = false);
    StockManagementProduct(const FullProduct &product, bool selected, Keys keys);

    // The material name, "" when it has none.
    [[nodiscard]] const QString &name() const { return d->name; }
    [[nodiscard]] const QString &materialNumber() const { return d->product.materialNumber(); }
    [[nodiscard]] SimpleProductType productType() const { return d->productType; }
    [[nodiscard]] const QString &cylinderNumber() const { return d->product.cylinderNumber(); }
    [[nodiscard]] const std::optional<QString> &barcode() const { return d->product.barCode(); }
    // Display text.
    [[nodiscard]] const QString &deliveryDate() const { return d->product.deliveryDate(); }
    [[nodiscard]] const std::optional<QString> &composition() const
    {
        return d->product.lablineMixtureName();
    }
    [[nodiscard]] const std::optional<QString> &productionDate() const { return d->product.productionDate(); }
    [[nodiscard]] const std::optional<QString> &expiryDate() const { return d->product.expirationDate(); }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] BottleStatus bottleStatus() const { return d->bottleStatus; }
    [[nodiscard]] const QString &shipTo() const { return d->product.shipTo(); }
    [[nodiscard]] const QString &uniqueOrderId() const { return d->product.uniqueOrderID(); }
    // The special-gas identifier.
    [[nodiscard]] const std::optional<QString> &sqUnique() const { return d->product.SG_UNIQUE(); }
    [[nodiscard]] const std::optional<QString> &remark() const { return d->product.remark(); }
    [[nodiscard]] std::optional<QString> orderNumber() const { return d->product.orderNumber(); }
    [[nodiscard]] const std::optional<QString> &customerOrderNumber() const
    {
        return d->product.customerOrderNumber();
    }

    [[nodiscard]] const Keys &keys() const { return d->keys; }
    [[nodiscard]] StockManagementProduct withSelected(bool selected) const;
    // The very same item record (a cheap test before comparing fields).
    [[nodiscard]] bool sameData(const StockManagementProduct &other) const { return d == other.d; }
    // The item record's address: equal for the very same record while a copy of it is kept.
    [[nodiscard]] const void *identity() const { return d.get(); }
    bool operator==(const StockManagementProduct &other) const;

    // "StockManagementProduct(name: ..., ..., customerOrderNumber: ...)".
    [[nodiscard]] QString toString() const;

private:
    struct Data {
        FullProduct product;
        QString name;
        SimpleProductType productType = SimpleProductType::normal;
        BottleStatus bottleStatus = BottleStatus::empty;
        Keys keys;
    };
    static const std::shared_ptr<const Data> &emptyData();

    std::shared_ptr<const Data> d;
    bool m_selected = false;
};

} // namespace kestrio
