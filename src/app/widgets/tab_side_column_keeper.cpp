/*
 * Clears and restores the product in the side column as tabs change. A bottom-bar tap runs forget,
 * which clears the product and both tabs' highlighted rows. A change of current tab starts restore
 * as a detached coroutine, which reads that tab's highlighted row and looks its product up. A
 * ticket counter, bumped by both, lets a look-up that ends after a newer tap or switch drop its
 * result.
 */
#include "app/widgets/tab_side_column_keeper.h"

#include "app/widgets/main_tab_navigation.h"
#include "order_history/notifier/order_history_notifier.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"
#include "stock_management/notifier/stock_management_notifier.h"

#include <QPointer>

namespace kestrio {

namespace {

// Positions 0 and 1 are the only ones with a highlighted row here; any other position gives "".
constexpr int kStockTab = 0;
constexpr int kHistoryTab = 1;

template <typename List> QString selectedIn(const List &items)
{
    for (const auto &item : items) {
        // The first selected item wins; "" means no item is selected.
        if (item.selected())
            return item.uniqueOrderId();
    }
    return {};
}

QString selectedInHistory(const OrderHistoryState &state)
{
    // The product list is searched before the items of the orders; either may be absent.
    if (state.orderHistoryProducts) {
        for (const OrderHistoryItem &item : *state.orderHistoryProducts) {
            if (item.selected)
                return item.uniqueOrderId;
        }
    }
    if (state.orderHistory) {
        for (const OrderHistoryOrder &order : *state.orderHistory) {
            for (const OrderHistoryItem &item : order.items) {
                if (item.selected)
                    return item.uniqueOrderId;
            }
        }
    }
    return {};
}

} // namespace

TabSideColumnKeeper::TabSideColumnKeeper(ProviderContainer &container, MainTabNavigation *tabs)
    : QObject(tabs)
    , m_container(container)
    , m_tabs(tabs)
{
    connect(tabs, &MainTabNavigation::tabTapped, this, &TabSideColumnKeeper::forget);
    connect(tabs, &MainTabNavigation::currentIndexChanged, this, [this](int position) {
        startDetached(restore(position), QStringLiteral("Showing the highlighted row's product again"));
    });
}

QString TabSideColumnKeeper::highlightedOn(int position) const
{
    // Each notifier is looked into only if the container already has it.
    if (position == kStockTab && m_container.exists(stockManagementNotifierProvider)) {
        const StockManagementState &state = m_container.read(stockManagementNotifierProvider)->state();
        if (state.products) {
            // A selected product row wins over one inside a material group.
            if (QString id = selectedIn(*state.products); !id.isEmpty())
                return id;
        }
        if (state.materialGroups) {
            for (const StockManagementMaterialGroup &group : *state.materialGroups) {
                if (QString id = selectedIn(group.products); !id.isEmpty())
                    return id;
            }
        }
    }
    if (position == kHistoryTab && m_container.exists(orderHistoryNotifierProvider))
        return selectedInHistory(m_container.read(orderHistoryNotifierProvider)->state());
    return {};
}

void TabSideColumnKeeper::forget()
{
    // Bumping the ticket makes any look-up still running drop its result.
    ++m_ticket;
    if (m_container.exists(productInformationNotifierProvider))
        m_container.read(productInformationNotifierProvider)->setProduct(std::nullopt);
    // Each selection is cleared only when a row is highlighted, so a tab with none gets no
    // setSelected call.
    if (m_container.exists(stockManagementNotifierProvider) && !highlightedOn(kStockTab).isEmpty())
        m_container.read(stockManagementNotifierProvider)->setSelected(QString());
    if (m_container.exists(orderHistoryNotifierProvider) && !highlightedOn(kHistoryTab).isEmpty())
        m_container.read(orderHistoryNotifierProvider)->setSelected(QString());
}

QCoro::Task<> TabSideColumnKeeper::restore(int position)
{
    // The guard tells whether the keeper was destroyed while the coroutine waited.
    QPointer<TabSideColumnKeeper> self(this);
    const quint64 ticket = ++m_ticket;
    if (position != kStockTab && position != kHistoryTab)
        co_return;
    if (!m_container.exists(productInformationNotifierProvider))
        co_return;
    const std::shared_ptr<ProductInfomationNotifier> information =
        m_container.read(productInformationNotifierProvider);
    const QString wanted = highlightedOn(position);
    const std::optional<FullProduct> &shown = information->state();
    // With no highlighted row, the column is emptied if it shows anything.
    if (wanted.isEmpty()) {
        if (shown)
            information->setProduct(std::nullopt);
        co_return;
    }
    // The product already shown matches the row, so no look-up is needed.
    if (shown && shown->uniqueOrderID() == wanted)
        co_return;
    // Until the look-up ends the column shows no other tab's product.
    information->setProduct(std::nullopt);
    const std::shared_ptr<ProductRepository> repository = m_container.read(productRepositoryProvider);
    if (!repository)
        co_return;
    // The coroutine suspends here; the keeper, the tabs, the selection and the notifier may all
    // change before it resumes.
    const ProductLookupResult result = co_await repository->getProductByUniqueOrderID(wanted);
    // A newer tap, switch or choice wins.
    if (!self || ticket != self->m_ticket || self->m_tabs->currentIndex() != position
        || self->highlightedOn(position) != wanted || information->isDisposed() || information->state())
        co_return;
    // A failed look-up leaves the column empty.
    if (!result.isError())
        information->setProduct(result.value);
}

} // namespace kestrio
