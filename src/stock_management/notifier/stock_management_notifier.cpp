#include "stock_management/notifier/stock_management_notifier.h"

namespace kestrio {

StockManagementNotifier::StockManagementNotifier(QObject *parent) : QObject(parent) {}

std::optional<SimpleProductInfo>
StockManagementNotifier::getSimpleProductInfoByMaterialNumberAndSgUnique(const QString &,
                                                                        const std::optional<QString> &) const
{
    return std::nullopt;
}

void StockManagementNotifier::filter() {}

const Provider<std::shared_ptr<StockManagementNotifier>>
    stockManagementNotifierProvider(QStringLiteral("stockManagementNotifierProvider"),
                                    [](ProviderRef &) { return std::make_shared<StockManagementNotifier>(); });

} // namespace kestrio
