/*
 * Holds the product shown in the product card as an optional FullProduct and signals each change
 * through changed. setProduct records a user's choice and counts it. init subscribes once to the
 * repository's stream of products grouped by order number, and each new grouping goes through
 * refresh, which swaps in the fresher copy of the chosen item without counting a choice. Once the
 * notifier is disposed, setProduct, init and refresh do nothing, and disposal releases the stream.
 */
#include "product_information/notifier/product_infomation_notifier.h"

#include "platform/state/provider_ref.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"

namespace kestrio {

ProductInfomationNotifier::ProductInfomationNotifier(QObject *parent)
    : NotifierBase(parent)
{
}

ProductInfomationNotifier::ProductInfomationNotifier(std::shared_ptr<ProductRepository> repository,
                                                     QObject *parent)
    : NotifierBase(parent)
    , m_repository(std::move(repository))
{
}

void ProductInfomationNotifier::setProduct(std::optional<FullProduct> product)
{
    if (isDisposed())
        return;
    m_state = std::move(product);
    // Counted even when the same product is chosen again; refresh never increments this, so the
    // count tells user choices apart from updates.
    ++m_choices;
    Q_EMIT changed();
}

void ProductInfomationNotifier::init()
{
    // Without a repository (the parent-only constructor) there is nothing to follow. An existing
    // stream means init already ran, so a second call does not subscribe twice.
    if (!m_repository || m_stream || isDisposed())
        return;
    m_stream = m_repository->getAllProductsGroupedByOrderNumberStream();
    m_stream->subscribe(this, [this](const FullProductGroups &groups) { refresh(groups); });
}

void ProductInfomationNotifier::refresh(const FullProductGroups &groups)
{
    // With nothing chosen there is nothing to refresh.
    if (isDisposed() || !m_state)
        return;
    const QString chosen = m_state->uniqueOrderID();
    std::optional<FullProduct> found;
    for (const FullProductList &group : groups) {
        for (const FullProduct &product : group) {
            // There is no break, so if several items share the ID, the last match across all
            // groups is kept.
            if (product.uniqueOrderID() == chosen)
                found = product;
        }
    }
    // An item that left the deliveries stays chosen: the card then shows nothing.
    if (found) {
        m_state = std::move(found);
        Q_EMIT changed();
    }
}

void ProductInfomationNotifier::onDispose()
{
    // Releases this notifier's hold on the stream it subscribed to.
    m_stream.reset();
}

const Provider<std::shared_ptr<ProductInfomationNotifier>> productInformationNotifierProvider(
    QStringLiteral("productInformationNotifierProvider"),
    [](ProviderRef &ref) {
        // watch ties the notifier to the repository provider, so the notifier depends on the
        // current repository.
        auto notifier = std::make_shared<ProductInfomationNotifier>(ref.watch(productRepositoryProvider));
        notifier->init();
        return notifier;
    },
    ProviderLifetime::autoDispose);

} // namespace kestrio
