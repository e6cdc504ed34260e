#pragma once

#include "common/product_display/model/simple_product_type.h"
#include "order_history/model/order_history_item_type.h"
#include "platform/records/shared_record_list.h"

#include <QString>

#include <optional>

namespace kestrio {

class FullProduct;

// One delivered item of the order history.
struct OrderHistoryItem {
    QString name;
    QString materialNumber;
    OrderHistoryItemType type = OrderHistoryItemType::reorder;
    SimpleProductType productType = SimpleProductType::normal;
    QString cylinderNumber;
    std::optional<QString> barcode;
    // Display texts.
    QString deliveryDate;
    // True while the cylinder is at the customer.
    std::optional<bool> direction;
    std::optional<QString> composition;
    std::optional<QString> productionDate;
    std::optional<QString> expiryDate;
    bool selected = false;
    QString shipTo;
    QString uniqueOrderId;
    // The special-gas identifier.
    std::optional<QString> sqUnique;
    std::optional<QString> remark;
    QString orderNumber;
    // As delivered: none stays none (unlike the order's).
    std::optional<QString> customerOrderNumber;

    [[nodiscard]] static OrderHistoryItem fromFullProduct(const FullProduct &product, bool selected = false);

    // "OrderHistoryItem(name: ..., ..., customerOrderNumber: null)"
    [[nodiscard]] QString toString() const;

    friend bool operator==(const OrderHistoryItem &, const OrderHistoryItem &) = default;
};

size_t qHash(const OrderHistoryItem &item, size_t seed = 0);

// Items share their records between the full, the searched and the sorted lists.
using OrderHistoryItemList = SharedRecordList<OrderHistoryItem>;

} // namespace kestrio
