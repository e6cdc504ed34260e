#include "order_history/notifier/order_history_notifier.h"

#include "common/user_data_notifier.h"
#include "platform/async/on_worker_thread.h"
#include "platform/async/start_detached.h"
#include "platform/memory/release_free_memory.h"
#include "platform/state/provider_ref.h"
#include "platform/text/code_unit_order.h"
#include "repo/provider/provider.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace kestrio {

namespace {

// The list stably ordered by the integer key of each element's slot
// (descending reverses the keys, so equal keys keep their order either way).
template <typename T>
SharedRecordList<T> sortedBySlotKey(const SharedRecordList<T> &list, const QList<int> &keyOfSlot,
                                    int keyCount, bool ascending)
{
    QList<int> keys(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const int key = keyOfSlot.at(list.slotAt(i));
        keys[i] = ascending ? key : keyCount - 1 - key;
    }
    return list.picked(stableOrderByKey(keys, keyCount));
}

// The carried-over flags of one shown order: the first item with an
// identifier decides whether it stays selected.
QSet<QString> selectedIdsOf(const OrderHistoryOrder &order)
{
    QSet<QString> selected;
    const bool any = std::any_of(order.items.cbegin(), order.items.cend(),
                                 [](const OrderHistoryItem &item) { return item.selected; });
    if (!any)
        return selected;
    QSet<QString> seen;
    for (const OrderHistoryItem &item : order.items) {
        if (seen.contains(item.uniqueOrderId))
            continue;
        seen.insert(item.uniqueOrderId);
        if (item.selected)
            selected.insert(item.uniqueOrderId);
    }
    return selected;
}

// The elements of items whose selection flag differs from "is the item
// with that identifier", with the flag set right.
QList<std::pair<qsizetype, OrderHistoryItem>> selectionChanges(const OrderHistoryItemList &items,
                                                               const QString &uniqueOrderId)
{
    QList<std::pair<qsizetype, OrderHistoryItem>> changes;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const OrderHistoryItem &item = items.at(i);
        const bool selected = item.uniqueOrderId == uniqueOrderId;
        if (item.selected != selected) {
            OrderHistoryItem changed = item;
            changed.selected = selected;
            changes.append({i, std::move(changed)});
        }
    }
    return changes;
}

// Searches kept along the texts typed: enough for a word typed and taken back.
constexpr qsizetype kKeptSearches = 8;

// The positions of the marked entries, in increasing order.
QList<qsizetype> positionsOf(const QList<bool> &marks)
{
    // Written through a pointer: an append checks for sharing on every call. Every
    // position is written and the next one only moves past a marked entry, without a
    // branch that half of the entries would mispredict; the one entry more leaves room
    // for writes after the last marked one.
    const qsizetype count = std::count(marks.cbegin(), marks.cend(), true);
    QList<qsizetype> positions(count + 1);
    qsizetype *next = positions.data();
    const bool *marked = marks.constData();
    for (qsizetype i = 0; i < marks.size(); ++i) {
        *next = i;
        next += marked[i] ? 1 : 0;
    }
    positions.resize(count);
    return positions;
}

// The entries of among that pass, in their order.
template <typename Index, typename Test> QList<Index> passing(const QList<Index> &among, Test passes)
{
    QList<Index> result;
    for (const Index at : among) {
        if (passes(at))
            result.append(at);
    }
    return result;
}

// marks: size entries, all false.
void clearMarks(qsizetype size, QList<bool> &marks)
{
    if (marks.size() != size)
        marks = QList<bool>(size, false);
    else
        std::fill(marks.begin(), marks.end(), false);
}

// marks: size entries, true exactly at the listed ones.
template <typename Index> void markSlots(const QList<Index> &listed, qsizetype size, QList<bool> &marks)
{
    clearMarks(size, marks);
    bool *at = marks.data();
    for (const Index i : listed)
        at[i] = true;
}

// A list of exactly the picks: the shown lists and the kept searches hold
// their positions for a while, so they take no spare room.
QList<qsizetype> exactCopy(const std::vector<qsizetype> &picks)
{
    return QList<qsizetype>(picks.cbegin(), picks.cend());
}

} // namespace

OrderHistoryNotifier::OrderHistoryNotifier(std::shared_ptr<RepoStream<Groups>> groups,
                                           std::shared_ptr<UserDataNotifier> userData, QObject *parent)
    : Notifier<OrderHistoryState>(OrderHistoryState{}, parent)
    , m_groups(std::move(groups))
    , m_userData(std::move(userData))
{
    // Typing filters; moving the caret does not (the controller only tells text changes).
    connect(&m_searchController, &TextFieldValue::textChanged, this, [this] { filter(); });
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
    const Carried carried = carriedFlags();
    const quint64 emission = ++m_emissions;
    qsizetype items = 0;
    for (const FullProductList &group : groups)
        items += group.size();
    if (items < kBuiltAtOnce) {
        adopt(build(groups, carried));
        return;
    }
    // Built on a worker thread, so that the window keeps answering; only the
    // latest emission is taken.
    startDetached(
        [](QPointer<OrderHistoryNotifier> self, Groups delivered, Carried flags,
           quint64 number) -> QCoro::Task<void> {
            QCoro::Task<Built> building =
                onWorkerThread([delivered = std::move(delivered), flags = std::move(flags)] {
                    return build(delivered, flags);
                });
            Built built = co_await std::move(building);
            if (!self || self->isDisposed() || self->m_emissions != number)
                co_return;
            self->adopt(std::move(built));
            // The previous emission's records were freed on this thread.
            releaseFreeMemoryLater();
        }(this, groups, carried, emission),
        QStringLiteral("Order history emission"));
}

OrderHistoryNotifier::Carried OrderHistoryNotifier::carriedFlags() const
{
    // Flags carry over from the first shown order with the same order number.
    Carried carried;
    const std::optional<OrderHistoryOrderList> &shown = state().orderHistory;
    const auto flagged = [](const OrderHistoryOrder &order) {
        return order.expanded
               || std::any_of(order.items.cbegin(), order.items.cend(),
                              [](const OrderHistoryItem &item) { return item.selected; });
    };
    if (!shown || std::none_of(shown->cbegin(), shown->cend(), flagged))
        return carried;
    for (const OrderHistoryOrder &order : *shown) {
        if (carried.contains(order.orderNumber))
            continue;
        carried.insert(order.orderNumber, Flags{order.expanded, selectedIdsOf(order)});
    }
    return carried;
}

OrderHistoryNotifier::Built OrderHistoryNotifier::build(const Groups &groups, const Carried &carried)
{
    qsizetype total = 0;
    for (const FullProductList &group : groups)
        total += group.size();

    QList<OrderHistoryItem> items;
    items.reserve(total);
    struct Made {
        qsizetype from = 0;
        const FullProduct *first = nullptr;
        bool expanded = false;
    };
    QList<Made> made;
    made.reserve(groups.size());
    for (const FullProductList &group : groups) {
        if (group.isEmpty())
            continue;
        const FullProduct &first = group.first();
        Made order{items.size(), &first, false};
        QSet<QString> selectedIds;
        if (const auto previous = carried.constFind(first.orderNumber()); previous != carried.cend()) {
            order.expanded = previous->expanded;
            selectedIds = previous->selected;
        }
        for (const FullProduct &product : group)
            items.append(OrderHistoryItem::fromFullProduct(
                product, !selectedIds.isEmpty() && selectedIds.contains(product.uniqueOrderID())));
        made.append(order);
    }
    Keys keys;
    QList<QString> rawNames;
    rawNames.reserve(items.size());
    keys.cylinderNumbers.reserve(items.size(), items.size() * 12);
    keys.shipTos.reserve(items.size());
    for (const OrderHistoryItem &item : std::as_const(items)) {
        rawNames.append(item.name);
        keys.cylinderNumbers.append(item.cylinderNumber.toLower());
        auto id = keys.shipToIds.constFind(item.shipTo);
        if (id == keys.shipToIds.cend())
            id = keys.shipToIds.insert(item.shipTo, int(keys.shipToIds.size()));
        keys.shipTos.append(*id);
    }
    // Names repeat across thousands of items: rank them as they are, then
    // lower each distinct one and rank again, so nothing is lowered twice.
    {
        const CodeUnitRanks raw = CodeUnitRanks::of(rawNames);
        QList<QString> loweredByRank(raw.ranked.size());
        for (qsizetype r = 0; r < raw.ranked.size(); ++r)
            loweredByRank[r] = raw.ranked.at(r).toLower();
        CodeUnitRanks loweredNames = CodeUnitRanks::of(loweredByRank);
        keys.nameRanks.resize(items.size());
        for (qsizetype i = 0; i < items.size(); ++i)
            keys.nameRanks[i] = loweredNames.ranks.at(raw.ranks.at(i));
        keys.rankedNames = std::move(loweredNames.ranked);
    }

    const OrderHistoryItemList allItems(std::move(items));
    QList<OrderHistoryOrder> orders;
    orders.reserve(made.size());
    QList<QString> customerNumbers;
    customerNumbers.reserve(made.size());
    keys.orderNumbers.reserve(made.size(), made.size() * 12);
    for (qsizetype o = 0; o < made.size(); ++o) {
        const Made &m = made.at(o);
        const qsizetype to = o + 1 < made.size() ? made.at(o + 1).from : allItems.size();
        OrderHistoryOrder order;
        order.name = m.first->orderNumber();
        order.orderDate = m.first->orderDate();
        order.orderNumber = m.first->orderNumber();
        order.customerOrderNumber = m.first->customerOrderNumber().value_or(QString());
        order.expanded = m.expanded;
        order.items = allItems.mid(m.from, to - m.from);
        order.type = m.first->isSpecialGas() ? OrderHistoryItemType::request : OrderHistoryItemType::reorder;
        keys.orderNumbers.append(order.orderNumber.toLower());
        customerNumbers.append(order.customerOrderNumber.toLower());
        orders.append(std::move(order));
    }
    {
        CodeUnitRanks ranks = CodeUnitRanks::of(customerNumbers);
        keys.orderRanks = std::move(ranks.ranks);
        keys.orderRankCount = ranks.distinctCount();
    }
    keys.orderItemStarts.reserve(made.size() + 1);
    for (const Made &m : std::as_const(made))
        keys.orderItemStarts.append(m.from);
    keys.orderItemStarts.append(allItems.size());
    const OrderHistoryOrderList allOrders(std::move(orders));
    for (const bool ascending : {true, false}) {
        const int direction = ascending ? 0 : 1;
        keys.itemsByName[direction] =
            sortedBySlotKey(allItems, keys.nameRanks, int(keys.rankedNames.size()), ascending);
        keys.ordersByNumber[direction] =
            sortedBySlotKey(allOrders, keys.orderRanks, keys.orderRankCount, ascending);
    }
    return Built{std::move(keys), allOrders, allItems};
}

void OrderHistoryNotifier::adopt(Built built)
{
    m_keys = std::move(built.keys);
    // Matches are slots of the lists they were found in.
    m_searches.clear();
    // One publication of the built, filtered and sorted lists: the steps in
    // between are never shown, and each would make the page lay out the
    // whole list once more.
    OrderHistoryState next = state();
    next.originalOrderHistory = std::move(built.orders);
    next.originalOrderHistoryProducts = std::move(built.items);
    applyFilter(next);
    setState(std::move(next));
}

void OrderHistoryNotifier::filter()
{
    if (isDisposed() || !state().originalOrderHistory || !state().originalOrderHistoryProducts)
        return;
    OrderHistoryState next = state();
    applyFilter(next);
    setState(std::move(next));
}

OrderHistoryNotifier::Matches &OrderHistoryNotifier::matchesFor(const QString &search)
{
    // Each kept text contains the one before: the last one that the search
    // contains is the closest to it, and those after it lead elsewhere.
    qsizetype base = m_searches.size() - 1;
    while (base >= 0 && !search.contains(m_searches.at(base).text))
        --base;
    if (base >= 0 && m_searches.at(base).text == search)
        return m_searches[base];
    Matches fresh =
        base >= 0 && !m_searches.at(base).all ? narrowed(search, m_searches.at(base)) : searched(search);
    m_searches.resize(base + 1);
    if (m_searches.size() >= kKeptSearches)
        m_searches.removeFirst();
    m_searches.append(std::move(fresh));
    return m_searches.last();
}

OrderHistoryNotifier::Matches OrderHistoryNotifier::searched(const QString &search)
{
    Matches matches;
    matches.text = search;
    matches.all = search.isEmpty();
    if (matches.all)
        return matches;
    clearMarks(m_keys.orderNumbers.size(), m_orderFound);
    m_keys.orderNumbers.markContaining(search, m_orderFound);
    matches.orders = positionsOf(m_orderFound);
    // Few distinct names: each is searched once.
    for (qsizetype r = 0; r < m_keys.rankedNames.size(); ++r) {
        if (m_keys.rankedNames.at(r).contains(search))
            matches.names.append(int(r));
    }
    clearMarks(m_keys.cylinderNumbers.size(), m_cylinderFound);
    m_keys.cylinderNumbers.markContaining(search, m_cylinderFound);
    matches.cylinders = positionsOf(m_cylinderFound);
    return matches;
}

OrderHistoryNotifier::Matches OrderHistoryNotifier::narrowed(const QString &search,
                                                             const Matches &among) const
{
    Matches matches;
    matches.text = search;
    const auto contains = [&search](const SearchTexts &texts) {
        return [&texts, &search](qsizetype at) { return texts.at(at).contains(search); };
    };
    matches.orders = passing(among.orders, contains(m_keys.orderNumbers));
    matches.names =
        passing(among.names, [this, &search](int r) { return m_keys.rankedNames.at(r).contains(search); });
    matches.cylinders = passing(among.cylinders, contains(m_keys.cylinderNumbers));
    return matches;
}

void OrderHistoryNotifier::applyFilter(OrderHistoryState &next)
{
    const OrderHistoryOrderList &allOrders = *next.originalOrderHistory;
    const OrderHistoryItemList &allItems = *next.originalOrderHistoryProducts;
    // The full lists are stores of their own, so a position in them is a slot.
    Q_ASSERT(allOrders.store() == m_keys.ordersByNumber[0].store());
    Q_ASSERT(allItems.store() == m_keys.itemsByName[0].store());

    Matches &matches = matchesFor(m_searchController.text().toLower());
    const bool searching = !matches.all;
    // By ship-to number: selected or not; numbers no item has play no part.
    Shown shown;
    shown.shipToKept = QList<bool>(m_keys.shipToIds.size(), false);
    if (m_userData && m_userData->state() && m_userData->state()->selectedShipToParties) {
        for (const QString &shipTo : *m_userData->state()->selectedShipToParties) {
            shown.byShipTo = true;
            const auto id = m_keys.shipToIds.constFind(shipTo);
            if (id != m_keys.shipToIds.cend())
                shown.shipToKept[*id] = true;
        }
    }
    shown.direction = next.sortType.isAscending() ? 0 : 1;
    shown.productSort = next.sortType.isProductSort();
    // The same search, sort and selection on the same emission show the same lists.
    if (const std::optional<Shown> &last = matches.shown;
        last && last->direction == shown.direction && last->productSort == shown.productSort
        && last->byShipTo == shown.byShipTo && last->shipToKept == shown.shipToKept) {
        next.orderHistory = last->orders;
        next.orderHistoryProducts = last->items;
        return;
    }
    const int direction = shown.direction;
    const bool productSort = shown.productSort;
    const bool byShipTo = shown.byShipTo;
    const bool *kept = shown.shipToKept.constData();
    const int *shipTos = m_keys.shipTos.constData();

    // Filtering a stably sorted list keeps it stably sorted: the orders are
    // taken in the sort's order when the sort concerns them.
    if (searching)
        markSlots(matches.orders, m_keys.orderNumbers.size(), m_orderFound);
    const bool *orderFound = m_orderFound.constData();
    const OrderHistoryOrderList &orderSequence = productSort ? allOrders : m_keys.ordersByNumber[direction];
    const qsizetype *itemStarts = m_keys.orderItemStarts.constData();
    m_picks.clear();
    QList<std::pair<qsizetype, OrderHistoryOrder>> limitedOrders;
    QList<qsizetype> keptItems;
    for (qsizetype k = 0; k < orderSequence.size(); ++k) {
        const qsizetype o = orderSequence.slotAt(k);
        if (searching && !orderFound[o])
            continue;
        const qsizetype from = itemStarts[o];
        const qsizetype to = itemStarts[o + 1];
        if (!byShipTo) {
            if (to > from)
                m_picks.push_back(o);
            continue;
        }
        keptItems.clear();
        for (qsizetype slot = from; slot < to; ++slot) {
            if (kept[shipTos[slot]])
                keptItems.append(slot - from);
        }
        if (keptItems.isEmpty())
            continue;
        m_picks.push_back(o);
        if (keptItems.size() != to - from) {
            OrderHistoryOrder limited = allOrders.at(o);
            limited.items = limited.items.picked(keptItems);
            limitedOrders.append({o, std::move(limited)});
        }
    }
    if (!productSort && limitedOrders.isEmpty() && qsizetype(m_picks.size()) == allOrders.size())
        shown.orders = m_keys.ordersByNumber[direction];
    else
        shown.orders = allOrders.replaced(limitedOrders).picked(exactCopy(m_picks));

    const OrderHistoryItemList &itemSequence = productSort ? m_keys.itemsByName[direction] : allItems;
    if (!searching && !byShipTo) {
        shown.items = itemSequence;
    } else {
        if (searching) {
            markSlots(matches.names, m_keys.rankedNames.size(), m_nameFound);
            markSlots(matches.cylinders, m_keys.cylinderNumbers.size(), m_cylinderFound);
        }
        const bool *names = m_nameFound.constData();
        const bool *cylinders = m_cylinderFound.constData();
        const int *nameRanks = m_keys.nameRanks.constData();
        m_picks.clear();
        for (qsizetype k = 0; k < itemSequence.size(); ++k) {
            const qsizetype slot = itemSequence.slotAt(k);
            if (searching && !names[nameRanks[slot]] && !cylinders[slot])
                continue;
            if (byShipTo && !kept[shipTos[slot]])
                continue;
            m_picks.push_back(slot);
        }
        shown.items = allItems.picked(exactCopy(m_picks));
    }
    next.orderHistory = shown.orders;
    next.orderHistoryProducts = shown.items;
    matches.shown = std::move(shown);
}

void OrderHistoryNotifier::sortShown(OrderHistoryState &next) const
{
    const bool ascending = next.sortType.isAscending();
    if (next.sortType.isProductSort()) {
        if (next.orderHistoryProducts)
            next.orderHistoryProducts = sortedBySlotKey(*next.orderHistoryProducts, m_keys.nameRanks,
                                                        int(m_keys.rankedNames.size()), ascending);
    } else if (next.orderHistory) {
        next.orderHistory =
            sortedBySlotKey(*next.orderHistory, m_keys.orderRanks, m_keys.orderRankCount, ascending);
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
    next.viewType =
        next.viewType == OrderHistoryViewType::card ? OrderHistoryViewType::list : OrderHistoryViewType::card;
    setState(std::move(next));
}

void OrderHistoryNotifier::toggleExpanded(const QString &orderNumber)
{
    if (!state().orderHistory)
        return;
    const OrderHistoryOrderList &orders = *state().orderHistory;
    QList<std::pair<qsizetype, OrderHistoryOrder>> flipped;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        if (orders.at(i).orderNumber == orderNumber) {
            OrderHistoryOrder order = orders.at(i);
            order.expanded = !order.expanded;
            flipped.append({i, std::move(order)});
        }
    }
    OrderHistoryState next = state();
    next.orderHistory = orders.replaced(flipped);
    setState(std::move(next));
}

void OrderHistoryNotifier::setSelected(const QString &uniqueOrderId)
{
    if (!state().orderHistory)
        return;
    const OrderHistoryOrderList &orders = *state().orderHistory;
    QList<std::pair<qsizetype, OrderHistoryOrder>> touched;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const OrderHistoryOrder &order = orders.at(i);
        const QList<std::pair<qsizetype, OrderHistoryItem>> changes =
            selectionChanges(order.items, uniqueOrderId);
        if (changes.isEmpty())
            continue;
        OrderHistoryOrder changed = order;
        changed.items = order.items.replaced(changes);
        touched.append({i, std::move(changed)});
    }
    OrderHistoryState next = state();
    next.orderHistory = orders.replaced(touched);
    // The shown items keep their membership (a search may show items whose
    // order it hides) and take the same flags.
    if (next.orderHistoryProducts)
        next.orderHistoryProducts =
            next.orderHistoryProducts->replaced(selectionChanges(*next.orderHistoryProducts, uniqueOrderId));
    sortShown(next);
    setState(std::move(next));
}

const Provider<std::shared_ptr<OrderHistoryNotifier>>
    orderHistoryNotifierProvider(QStringLiteral("orderHistoryNotifierProvider"), [](ProviderRef &ref) {
        std::shared_ptr<UserDataNotifier> userData = ref.read(userDataNotifierProvider);
        std::shared_ptr<ProductRepository> repository = ref.watch(productRepositoryProvider);
        return std::make_shared<OrderHistoryNotifier>(
            repository ? repository->getAllProductsGroupedByCustomerOrderNumberStream() : nullptr,
            std::move(userData));
    });

} // namespace kestrio
