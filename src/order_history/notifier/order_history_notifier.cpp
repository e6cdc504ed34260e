#include "order_history/notifier/order_history_notifier.h"

#include "common/user_data_notifier.h"
#include "platform/state/provider_ref.h"
#include "repo/provider/provider.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kestrio {

namespace {

// Reorders list (and the full-list positions beside it) by the keys of those
// positions, stable, comparing UTF-16 code units. An order that does not
// change leaves the list untouched (no copy).
template<typename T>
void sortByKeys(QList<T> &list, QList<qsizetype> &positions, const QList<QString> &keys, bool ascending)
{
    std::vector<qsizetype> order(size_t(list.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    const auto key = [&](qsizetype at) -> const QString & { return keys.at(positions.at(at)); };
    if (ascending)
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return key(a) < key(b); });
    else
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return key(b) < key(a); });
    bool unchanged = true;
    for (size_t i = 0; i < order.size() && unchanged; ++i)
        unchanged = order[i] == qsizetype(i);
    if (unchanged)
        return;
    QList<T> sorted;
    sorted.reserve(list.size());
    QList<qsizetype> sortedPositions;
    sortedPositions.reserve(list.size());
    for (qsizetype at : order) {
        sorted.append(list.at(at));
        sortedPositions.append(positions.at(at));
    }
    list = std::move(sorted);
    positions = std::move(sortedPositions);
}

// Material names repeat across thousands of items and share their characters,
// so each distinct one is lowered once.
const QString &loweredShared(const QString &text, QHash<const QChar *, QString> &cache)
{
    auto found = cache.constFind(text.constData());
    if (found == cache.constEnd())
        found = cache.insert(text.constData(), text.toLower());
    return found.value();
}

} // namespace

OrderHistoryNotifier::OrderHistoryNotifier(std::shared_ptr<RepoStream<Groups>> groups,
                                           std::shared_ptr<UserDataNotifier> userData, QObject *parent)
    : Notifier<OrderHistoryState>(OrderHistoryState{}, parent), m_groups(std::move(groups)),
      m_userData(std::move(userData))
{
    // Typing filters; moving the caret does not (the controller only tells text changes).
    connect(&m_searchController, &TextController::textChanged, this, [this] { filter(); });
    if (m_groups)
        m_groups->subscribe(this, [this](const Groups &value) { onGroups(value); });
}

OrderHistoryNotifier::~OrderHistoryNotifier() = default;

void OrderHistoryNotifier::onDispose()
{
    if (m_groups)
        m_groups->disconnect(this);
}

void OrderHistoryNotifier::onGroups(const Groups &groups)
{
    if (isDisposed())
        return;

    // Flags carry over from the first shown order with the same order number.
    QHash<QString, const OrderHistoryOrder *> shownByNumber;
    const std::optional<QList<OrderHistoryOrder>> shown = state().orderHistory;
    if (shown) {
        for (const OrderHistoryOrder &order : *shown)
            if (!shownByNumber.contains(order.orderNumber))
                shownByNumber.insert(order.orderNumber, &order);
    }

    qsizetype total = 0;
    for (const FullProductList &group : groups)
        total += group.size();

    QList<OrderHistoryOrder> orders;
    orders.reserve(groups.size());
    QList<OrderHistoryItem> items;
    items.reserve(total);
    QList<QString> orderSearchKeys;
    QList<QString> orderSortKeys;
    QList<QString> itemNameKeys;
    QList<QString> itemCylinderKeys;
    orderSearchKeys.reserve(groups.size());
    orderSortKeys.reserve(groups.size());
    itemNameKeys.reserve(total);
    itemCylinderKeys.reserve(total);
    QHash<const QChar *, QString> lowered;

    for (const FullProductList &group : groups) {
        if (group.isEmpty())
            continue;
        const FullProduct &first = group.first();
        const OrderHistoryOrder *previous = shownByNumber.value(first.orderNumber(), nullptr);

        QSet<QString> selectedIds;
        if (previous) {
            QSet<QString> seen;
            for (const OrderHistoryItem &item : previous->items) {
                if (seen.contains(item.uniqueOrderId))
                    continue;
                seen.insert(item.uniqueOrderId);
                if (item.selected)
                    selectedIds.insert(item.uniqueOrderId);
            }
        }

        OrderHistoryOrder order;
        order.name = first.orderNumber();
        order.orderDate = first.orderDate();
        order.orderNumber = first.orderNumber();
        order.customerOrderNumber = first.customerOrderNumber().value_or(QString());
        order.expanded = previous && previous->expanded;
        order.type = first.isSpecialGas() ? OrderHistoryItemType::request : OrderHistoryItemType::reorder;
        order.items.reserve(group.size());
        for (const FullProduct &product : group) {
            OrderHistoryItem item = OrderHistoryItem::fromFullProduct(
                product, !selectedIds.isEmpty() && selectedIds.contains(product.uniqueOrderID()));
            itemNameKeys.append(loweredShared(item.name, lowered));
            itemCylinderKeys.append(item.cylinderNumber.toLower());
            items.append(item);
            order.items.append(std::move(item));
        }
        orderSearchKeys.append(order.orderNumber.toLower());
        orderSortKeys.append(loweredShared(order.customerOrderNumber, lowered));
        orders.append(std::move(order));
    }

    m_orderSearchKeys = std::move(orderSearchKeys);
    m_orderSortKeys = std::move(orderSortKeys);
    m_itemNameKeys = std::move(itemNameKeys);
    m_itemCylinderKeys = std::move(itemCylinderKeys);

    OrderHistoryState next = state();
    next.originalOrderHistory = orders;
    next.originalOrderHistoryProducts = items;
    next.orderHistory = std::move(orders);
    next.orderHistoryProducts = std::move(items);
    m_shownOrders.resize(next.orderHistory->size());
    std::iota(m_shownOrders.begin(), m_shownOrders.end(), qsizetype(0));
    m_shownItems.resize(next.orderHistoryProducts->size());
    std::iota(m_shownItems.begin(), m_shownItems.end(), qsizetype(0));
    setState(std::move(next));
    filter();
}

void OrderHistoryNotifier::filter()
{
    if (isDisposed())
        return;
    const OrderHistoryState &current = state();
    if (!current.originalOrderHistory || !current.originalOrderHistoryProducts)
        return;
    const QList<OrderHistoryOrder> &allOrders = *current.originalOrderHistory;
    const QList<OrderHistoryItem> &allItems = *current.originalOrderHistoryProducts;

    const QString search = m_searchController.text().toLower();
    QSet<QString> shipTos;
    if (m_userData && m_userData->state() && m_userData->state()->selectedShipToParties) {
        for (const QString &shipTo : *m_userData->state()->selectedShipToParties)
            shipTos.insert(shipTo);
    }
    const bool byShipTo = !shipTos.isEmpty();

    QList<OrderHistoryOrder> orders;
    QList<qsizetype> orderPositions;
    for (qsizetype i = 0; i < allOrders.size(); ++i) {
        if (!search.isEmpty() && !m_orderSearchKeys.at(i).contains(search))
            continue;
        const OrderHistoryOrder &order = allOrders.at(i);
        if (!byShipTo) {
            if (!order.items.isEmpty()) {
                orders.append(order);
                orderPositions.append(i);
            }
            continue;
        }
        QList<OrderHistoryItem> kept;
        for (const OrderHistoryItem &item : order.items) {
            if (shipTos.contains(item.shipTo))
                kept.append(item);
        }
        if (kept.isEmpty())
            continue;
        OrderHistoryOrder limited = order;
        if (kept.size() != order.items.size())
            limited.items = std::move(kept);
        orders.append(std::move(limited));
        orderPositions.append(i);
    }

    QList<OrderHistoryItem> items;
    QList<qsizetype> itemPositions;
    const bool everyItem = search.isEmpty() && !byShipTo;
    if (everyItem) {
        items = allItems;
        itemPositions.resize(allItems.size());
        std::iota(itemPositions.begin(), itemPositions.end(), qsizetype(0));
    } else {
        for (qsizetype i = 0; i < allItems.size(); ++i) {
            if (!search.isEmpty() && !m_itemNameKeys.at(i).contains(search)
                && !m_itemCylinderKeys.at(i).contains(search))
                continue;
            if (byShipTo && !shipTos.contains(allItems.at(i).shipTo))
                continue;
            items.append(allItems.at(i));
            itemPositions.append(i);
        }
    }
    publishShown(std::move(orders), std::move(orderPositions), std::move(items), std::move(itemPositions));
}

void OrderHistoryNotifier::publishShown(QList<OrderHistoryOrder> orders, QList<qsizetype> orderIndexes,
                                        QList<OrderHistoryItem> items, QList<qsizetype> itemIndexes)
{
    OrderHistoryState next = state();
    next.orderHistory = std::move(orders);
    next.orderHistoryProducts = std::move(items);
    m_shownOrders = std::move(orderIndexes);
    m_shownItems = std::move(itemIndexes);
    sortShown(next);
    setState(std::move(next));
}

void OrderHistoryNotifier::sortShown(OrderHistoryState &next)
{
    if (next.sortType.isProductSort()) {
        if (next.orderHistoryProducts)
            sortByKeys(*next.orderHistoryProducts, m_shownItems, m_itemNameKeys, next.sortType.isAscending());
    } else if (next.orderHistory) {
        sortByKeys(*next.orderHistory, m_shownOrders, m_orderSortKeys, next.sortType.isAscending());
    }
}

void OrderHistoryNotifier::sortList()
{
    if (isDisposed())
        return;
    OrderHistoryState next = state();
    sortShown(next);
    setState(std::move(next));
}

void OrderHistoryNotifier::setSortType(OrderHistorySortType sortType)
{
    if (isDisposed())
        return;
    OrderHistoryState next = state();
    next.sortType = sortType;
    sortShown(next);
    setState(std::move(next));
}

void OrderHistoryNotifier::toggleView()
{
    OrderHistoryState next = state();
    next.viewType = next.viewType == OrderHistoryViewType::card ? OrderHistoryViewType::list
                                                                : OrderHistoryViewType::card;
    setState(std::move(next));
}

void OrderHistoryNotifier::toggleExpanded(const QString &orderNumber)
{
    if (!state().orderHistory)
        return;
    OrderHistoryState next = state();
    for (OrderHistoryOrder &order : *next.orderHistory) {
        if (order.orderNumber == orderNumber)
            order.expanded = !order.expanded;
    }
    setState(std::move(next));
}

void OrderHistoryNotifier::setSelected(const QString &uniqueOrderId)
{
    if (!state().orderHistory)
        return;
    OrderHistoryState next = state();
    const auto select = [&uniqueOrderId](QList<OrderHistoryItem> &items) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            const OrderHistoryItem &item = items.at(i);
            const bool selected = item.uniqueOrderId == uniqueOrderId;
            if (item.selected != selected)
                items[i].selected = selected;
        }
    };
    for (qsizetype i = 0; i < next.orderHistory->size(); ++i) {
        const QList<OrderHistoryItem> &items = next.orderHistory->at(i).items;
        const bool touched = std::any_of(items.cbegin(), items.cend(), [&uniqueOrderId](const OrderHistoryItem &item) {
            return item.selected || item.uniqueOrderId == uniqueOrderId;
        });
        if (touched)
            select((*next.orderHistory)[i].items);
    }
    // The shown items keep their membership (a search may show items whose
    // order it hides) and take the same flags.
    if (next.orderHistoryProducts)
        select(*next.orderHistoryProducts);
    sortShown(next);
    setState(std::move(next));
}

const Provider<std::shared_ptr<OrderHistoryNotifier>> orderHistoryNotifierProvider(
    QStringLiteral("orderHistoryNotifierProvider"), [](ProviderRef &ref) {
        std::shared_ptr<UserDataNotifier> userData = ref.read(userDataNotifierProvider);
        std::shared_ptr<ProductRepository> repository = ref.watch(productRepositoryProvider);
        return std::make_shared<OrderHistoryNotifier>(
            repository ? repository->getAllProductsGroupedByCustomerOrderNumberStream() : nullptr,
            std::move(userData));
    });

} // namespace kestrio
