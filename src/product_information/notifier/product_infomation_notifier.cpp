#include "product_information/notifier/product_infomation_notifier.h"

namespace kestrio {

ProductInfomationNotifier::ProductInfomationNotifier(QObject *parent) : NotifierBase(parent) {}

void ProductInfomationNotifier::setProduct(std::optional<FullProduct> product)
{
    if (isDisposed())
        return;
    m_state = std::move(product);
    Q_EMIT changed();
}

const Provider<std::shared_ptr<ProductInfomationNotifier>> productInformationNotifierProvider(
    QStringLiteral("productInformationNotifierProvider"),
    [](ProviderRef &) { return std::make_shared<ProductInfomationNotifier>(); }, ProviderLifetime::autoDispose);

} // namespace kestrio
