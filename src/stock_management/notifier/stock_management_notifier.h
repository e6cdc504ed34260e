#pragma once

#include "platform/state/provider.h"
#include "stock_management/model/simple_product_info.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace kestrio {

// The stock at the customer's sites, grouped by material.
class StockManagementNotifier : public QObject {
    Q_OBJECT
public:
    explicit StockManagementNotifier(QObject *parent = nullptr);

    // A product's kind and name by material number and special-gas identifier
    // (none matches none), or none when the stock holds no such product.
    [[nodiscard]] std::optional<SimpleProductInfo>
    getSimpleProductInfoByMaterialNumberAndSgUnique(const QString &materialNumber,
                                                   const std::optional<QString> &sgUnique) const;

    // Applies the search text and the current ship-to selection again.
    void filter();
};

extern const Provider<std::shared_ptr<StockManagementNotifier>> stockManagementNotifierProvider;

} // namespace kestrio
