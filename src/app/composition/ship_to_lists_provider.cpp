#include "common/ship_to_lists.h"

#include "order_history/notifier/order_history_notifier.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "stock_management/notifier/stock_management_notifier.h"

// The settings, the stock and the order history each change the ship-to selection;
// the stock and the order history filter by it.
namespace kestrio {

namespace {

class StockAndHistoryLists : public ShipToLists {
public:
    explicit StockAndHistoryLists(ProviderContainer &container)
        : m_container(container)
    {
    }

    void filterAgain(First first) override
    {
        if (first == First::stock) {
            filterStock();
            filterOrderHistory();
        } else {
            filterOrderHistory();
            filterStock();
        }
    }

private:
    // A list not made yet filters by the selection when it is made.
    void filterStock()
    {
        if (m_container.exists(stockManagementNotifierProvider))
            m_container.read(stockManagementNotifierProvider)->filter();
    }
    void filterOrderHistory()
    {
        if (m_container.exists(orderHistoryNotifierProvider))
            m_container.read(orderHistoryNotifierProvider)->filter();
    }

    ProviderContainer &m_container;
};

} // namespace

const Provider<std::shared_ptr<ShipToLists>>
    shipToListsProvider(QStringLiteral("shipToListsProvider"),
                        [](ProviderRef &ref) -> std::shared_ptr<ShipToLists> {
                            return std::make_shared<StockAndHistoryLists>(ref.container());
                        });

} // namespace kestrio
