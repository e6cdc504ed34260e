#pragma once

#include "order_history/model/order_history_state.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"
#include "platform/state/text_controller.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"

#include <QList>
#include <QString>

#include <memory>

namespace kestrio {

class UserDataNotifier;

// The delivered items grouped by the customer's order numbers: built from
// every emission of the repository's grouped stream, searched, limited to the
// selected ship-to parties and sorted. Every operation publishes at once.
class OrderHistoryNotifier : public Notifier<OrderHistoryState> {
    Q_OBJECT
public:
    using Groups = FullProductGroups;

    // Listens to the groups from construction on; without a stream the
    // history stays unloaded.
    explicit OrderHistoryNotifier(std::shared_ptr<RepoStream<Groups>> groups = {},
                                  std::shared_ptr<UserDataNotifier> userData = {}, QObject *parent = nullptr);
    ~OrderHistoryNotifier() override;

    // Applies the search text and the current ship-to selection again to the
    // full lists (undoing expansions and selections made since the latest
    // emission), then sorts.
    void filter();
    // Sorts the shown list that the current sort concerns.
    void sortList();
    void setSortType(OrderHistorySortType sortType);
    void toggleView();
    // Flips every shown order with that order number.
    void toggleExpanded(const QString &orderNumber);
    // The item with that identifier becomes the only selected one, in the
    // shown orders and in the shown items.
    void setSelected(const QString &uniqueOrderId);

    [[nodiscard]] TextController &searchController() { return m_searchController; }
    [[nodiscard]] TextController &productRequestController() { return m_productRequestController; }

protected:
    void onDispose() override;

private:
    void onGroups(const Groups &groups);
    void publishShown(QList<OrderHistoryOrder> orders, QList<qsizetype> orderIndexes, QList<OrderHistoryItem> items,
                      QList<qsizetype> itemIndexes);
    void sortShown(OrderHistoryState &state);

    std::shared_ptr<RepoStream<Groups>> m_groups;
    std::shared_ptr<UserDataNotifier> m_userData;
    TextController m_searchController;
    TextController m_productRequestController;

    // Keys of the full lists, lowered once per emission: the search and the
    // sorts compare these, never lowering inside a loop over the items.
    QList<QString> m_orderSearchKeys;
    QList<QString> m_orderSortKeys;
    QList<QString> m_itemNameKeys;
    QList<QString> m_itemCylinderKeys;
    // Where each shown order and item stands in the full lists.
    QList<qsizetype> m_shownOrders;
    QList<qsizetype> m_shownItems;
};

// Made anew with the product repository, so at every log-in and log-out.
extern const Provider<std::shared_ptr<OrderHistoryNotifier>> orderHistoryNotifierProvider;

} // namespace kestrio
