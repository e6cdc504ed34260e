#include "stock_management/notifier/stock_management_notifier.h"

#include "common/user_data_notifier.h"
#include "platform/async/on_worker_thread.h"
#include "platform/async/start_detached.h"
#include "platform/memory/release_free_memory.h"
#include "platform/memory/release_on_worker.h"
#include "platform/state/provider_ref.h"
#include "platform/text/code_unit_order.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace kestrio {

namespace {

using Groups = QList<StockManagementMaterialGroup>;
using Products = QList<StockManagementProduct>;

using Shown = SharedRecordList<StockManagementProduct>;

// Stable counting sort on the name rank: linear in the list and the number
// of distinct names. Only positions move; a list already in order is left
// as it is (shared). Picks of the delivered items take their ranks from the
// delivery's table by slot, not from the records far apart.
void sortProducts(Shown &products, bool descending, int rankCount, const Shown &delivered,
                  const QList<int> &itemRanks)
{
    const bool byTable = products.store() == delivered.store() && itemRanks.size() == delivered.size();
    const int *ranks = itemRanks.constData();
    QList<int> keys(products.size());
    int *keyAt = keys.data();
    bool sorted = true;
    for (qsizetype i = 0; i < products.size(); ++i) {
        const int rank = byTable ? ranks[products.slotAt(i)] : products.at(i).keys().nameRank;
        keyAt[i] = descending ? rankCount - 1 - rank : rank;
        sorted = sorted && (i == 0 || keyAt[i - 1] <= keyAt[i]);
    }
    if (sorted)
        return;
    QList<qsizetype> start(rankCount + 1, 0);
    qsizetype *starts = start.data();
    for (qsizetype i = 0; i < products.size(); ++i)
        ++starts[keyAt[i] + 1];
    std::partial_sum(start.cbegin(), start.cend(), start.begin());
    QList<qsizetype> order(products.size());
    qsizetype *orderAt = order.data();
    for (qsizetype i = 0; i < products.size(); ++i)
        orderAt[starts[keyAt[i]]++] = i;
    products = products.picked(order);
}

// Each item selected exactly when it is the one with that identifier; the
// items that change are laid over the shared ones.
Shown reselected(const Shown &products, const QString &uniqueOrderId)
{
    QList<std::pair<qsizetype, StockManagementProduct>> changes;
    for (qsizetype i = 0; i < products.size(); ++i) {
        const StockManagementProduct &product = products.at(i);
        const bool wanted = product.uniqueOrderId() == uniqueOrderId;
        if (product.selected() != wanted)
            changes.append({i, product.withSelected(wanted)});
    }
    return products.replaced(changes);
}

// The positions k → position(k) of the first `count` that pass, in order.
// Written through a pointer into a buffer kept between keys (a QList's
// append and non-const [] are calls that check for sharing, and a list of
// tens of thousands made per key costs fresh pages), then copied at the
// size found.
template <typename Position, typename Pass>
QList<qsizetype> positionsWhere(qsizetype count, const Position &position, const Pass &passes,
                                std::vector<qsizetype> &buffer)
{
    if (buffer.size() < size_t(count))
        buffer.resize(size_t(count));
    qsizetype *const begin = buffer.data();
    qsizetype *end = begin;
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype at = position(k);
        if (passes(at))
            *end++ = at;
    }
    return QList<qsizetype>(begin, end);
}

// Every position of a list of `count`, kept once made.
const QList<qsizetype> &everyPosition(std::optional<QList<qsizetype>> &kept, qsizetype count)
{
    if (!kept || kept->size() != count) {
        kept.emplace(count);
        std::iota(kept->begin(), kept->end(), 0);
    }
    return *kept;
}

// A mark buffer kept between keys, `size` long and all false.
QList<bool> &cleared(QList<bool> &marks, qsizetype size)
{
    marks.resize(size);
    marks.fill(false);
    return marks;
}

// Groups sort by their own name, whichever of their items the ship-to selection
// leaves first; the ranks of those names are looked up by material number.
void sortGroups(Groups &groups, bool descending, const QHash<QString, int> &nameRanks)
{
    const auto rankOf = [&nameRanks](const StockManagementMaterialGroup &group) {
        return nameRanks.value(group.materialNumber);
    };
    const auto less = [descending, &rankOf](const StockManagementMaterialGroup &a,
                                            const StockManagementMaterialGroup &b) {
        return descending ? rankOf(b) < rankOf(a) : rankOf(a) < rankOf(b);
    };
    if (!std::is_sorted(groups.cbegin(), groups.cend(), less))
        std::stable_sort(groups.begin(), groups.end(), less);
}

// Delivered groups' positions in the cards' order: by the rank of each
// group's name, equal ranks as they were (what sortGroups does, on numbers).
void sortGroupPositions(QList<qsizetype> &positions, bool descending, const QList<int> &rankOf)
{
    const int *rank = rankOf.constData();
    const auto less = [descending, rank](qsizetype a, qsizetype b) {
        return descending ? rank[b] < rank[a] : rank[a] < rank[b];
    };
    if (!std::is_sorted(positions.cbegin(), positions.cend(), less))
        std::stable_sort(positions.begin(), positions.end(), less);
}

} // namespace

StockManagementNotifier::StockManagementNotifier(std::shared_ptr<ProductRepository> repository,
                                                 std::shared_ptr<UserDataNotifier> userData, QObject *parent)
    : Notifier<StockManagementState>(StockManagementState{}, parent)
    , m_repository(std::move(repository))
    , m_userData(std::move(userData))
{
    listen();
}

StockManagementNotifier::StockManagementNotifier(std::shared_ptr<UserDataNotifier> userData, QObject *parent)
    : Notifier<StockManagementState>(StockManagementState{}, parent)
    , m_userData(std::move(userData))
{
}

StockManagementNotifier::~StockManagementNotifier() = default;

void StockManagementNotifier::listen()
{
    if (!m_repository)
        return;
    m_stream = m_repository->getAllProductsGroupedByMaterialNumberStream(
        [](const FullProduct &product) { return product.direction().value_or(false); });
    m_stream->subscribe(this, [this](const FullProductGroups &groups) { receiveLarge(groups); });
}

void StockManagementNotifier::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged(m_searchText);
    filter();
}

void StockManagementNotifier::receiveLarge(const FullProductGroups &groups)
{
    qsizetype items = 0;
    for (const FullProductList &group : groups)
        items += group.size();
    if (items < kBuiltAtOnce) {
        receive(groups);
        return;
    }
    // Built on a worker thread, so that the window keeps answering; only the
    // latest delivery is taken.
    const quint64 delivery = ++m_deliveries;
    // Compared with the delivery in use there too: an equal one (a refetch
    // of the same stock, or documents joined in, which the stock page does
    // not show) changes nothing, and comparing tens of thousands of items
    // here would hold the window up.
    struct Built {
        StockDelivery delivery;
        bool same = false;
    };
    startDetached(
        [](QPointer<StockManagementNotifier> self, FullProductGroups delivered,
           std::optional<Groups> inUseGroups, std::optional<Products> inUseProducts,
           quint64 number) -> QCoro::Task<void> {
            QCoro::Task<Built> building =
                onWorkerThread([delivered = std::move(delivered), inUseGroups, inUseProducts] {
                    Built built{StockDelivery::of(delivered), false};
                    built.same = inUseGroups && inUseProducts && built.delivery.groups == *inUseGroups
                                 && built.delivery.products == *inUseProducts;
                    // Not taken: freed here rather than on the UI thread.
                    if (built.same)
                        built.delivery = StockDelivery{};
                    return built;
                });
            Built built = co_await std::move(building);
            if (!self || self->m_deliveries != number)
                co_return;
            const StockManagementState &now = self->state();
            if (built.same && now.originalMaterialGroups && now.originalProducts && inUseGroups
                && inUseProducts && now.originalMaterialGroups->constData() == inUseGroups->constData()
                && now.originalProducts->constData() == inUseProducts->constData())
                co_return;
            self->adopt(std::move(built.delivery));
            // The previous delivery's records were freed on this thread.
            releaseFreeMemoryLater();
        }(this, groups, state().originalMaterialGroups, state().originalProducts, delivery),
        QStringLiteral("Stock delivery"));
}

void StockManagementNotifier::receive(const FullProductGroups &groups)
{
    ++m_deliveries;
    adopt(StockDelivery::of(groups));
}

void StockManagementNotifier::adopt(StockDelivery delivery)
{
    if (isDisposed())
        return;
    // What the shown groups carry over: their expanded flag and selection.
    struct Carried {
        bool expanded = false;
        QSet<QString> selected;
    };
    QHash<QString, Carried> carried;
    bool reselect = false;
    if (state().materialGroups) {
        for (const StockManagementMaterialGroup &group : *state().materialGroups) {
            Carried flags{group.expanded, {}};
            for (const StockManagementProduct &item : group.products) {
                if (item.selected())
                    flags.selected.insert(item.uniqueOrderId());
            }
            if (flags.expanded || !flags.selected.isEmpty())
                carried.insert(group.materialNumber, std::move(flags));
        }
    }
    for (qsizetype g = 0; g < delivery.groups.size() && !carried.isEmpty(); ++g) {
        StockManagementMaterialGroup &group = delivery.groups[g];
        const auto flags = carried.constFind(group.materialNumber);
        if (flags == carried.cend())
            continue;
        group.expanded = flags->expanded;
        const qsizetype first = delivery.groupStart.at(g);
        for (qsizetype at = first; at < first + group.products.size() && !flags->selected.isEmpty(); ++at) {
            if (flags->selected.contains(delivery.products.at(at).uniqueOrderId())) {
                delivery.products[at] = delivery.products.at(at).withSelected(true);
                reselect = true;
            }
        }
    }
    if (reselect)
        delivery.share();

    m_nameCount = delivery.nameCount;
    m_matches = Matches{};
    m_scratch = SearchScratch{};
    m_groupStart = std::move(delivery.groupStart);
    m_groupNameRanks = std::move(delivery.groupNameRanks);
    m_shipToIds = std::move(delivery.shipToIds);
    m_itemShipTo = std::move(delivery.itemShipTo);
    m_names = std::move(delivery.names);
    m_materialNumbers = std::move(delivery.materialNumbers);
    m_cylinderNumbers = std::move(delivery.cylinderNumbers);
    m_groupNameRank = std::move(delivery.groupNameRank);
    m_itemNameRank = std::move(delivery.itemNameRank);
    m_groupSortRank.clear();
    m_groupSortRank.reserve(delivery.groups.size());
    for (const StockManagementMaterialGroup &group : std::as_const(delivery.groups))
        m_groupSortRank.append(m_groupNameRanks.value(group.materialNumber));
    for (int direction = 0; direction < 2; ++direction) {
        m_byName[direction] = std::move(delivery.byName[direction]);
        m_allByName[direction].reset();
        m_allGroupsByName[direction].reset();
    }
    m_delivered = delivery.shared;
    StockManagementState next = state();
    next.originalMaterialGroups = delivery.groups;
    next.materialGroups = std::move(delivery.groups);
    next.originalProducts = delivery.products;
    next.products = std::move(delivery.shared);
    // Published once, filtered and sorted.
    setState(filtered(std::move(next)));
}

std::optional<QStringList> StockManagementNotifier::shipToSelection() const
{
    if (!m_userData || !m_userData->state())
        return std::nullopt;
    const std::optional<QStringList> &selected = m_userData->state()->selectedShipToParties;
    if (!selected || selected->isEmpty())
        return std::nullopt;
    return selected;
}

void StockManagementNotifier::filter()
{
    if (isDisposed() || state().isLoading() || !state().originalMaterialGroups || !state().originalProducts)
        return;
    // The lists a keystroke replaces hold tens of thousands of items: they
    // are let go on a worker, after the new ones are out.
    StockManagementState previous = state();
    setState(filtered(state()));
    releaseOnWorker(std::move(previous));
}

StockManagementState StockManagementNotifier::filtered(StockManagementState next)
{
    const Groups &deliveredGroups = *next.originalMaterialGroups;
    const Products &deliveredProducts = *next.originalProducts;
    const QString text = m_searchText.toLower();

    // The text's matches, narrowed from the last ones when the text only grew.
    if (!m_matches.valid || text != m_matches.text) {
        const bool narrow = m_matches.valid && text.contains(m_matches.text);
        Matches fresh;
        fresh.valid = true;
        fresh.text = text;
        if (text.isEmpty()) {
            fresh.groups = everyPosition(m_scratch.everyGroup, deliveredGroups.size());
            fresh.products = everyPosition(m_scratch.everyProduct, deliveredProducts.size());
        } else {
            // The names repeat: each distinct one is tested once. The texts
            // are read from the delivery's flat columns, not from the records.
            QList<bool> &nameFound = cleared(m_scratch.nameFound, m_nameCount);
            m_names.markContaining(text, nameFound);
            QList<bool> &groupFound = cleared(m_scratch.groupFound, deliveredGroups.size());
            QList<bool> &productFound = cleared(m_scratch.productFound, deliveredProducts.size());
            if (narrow) {
                m_materialNumbers.markContaining(text, m_matches.groups, groupFound);
                m_cylinderNumbers.markContaining(text, m_matches.products, productFound);
            } else {
                m_materialNumbers.markContaining(text, groupFound);
                m_cylinderNumbers.markContaining(text, productFound);
            }
            const bool *names = nameFound.constData();
            const bool *groupHit = groupFound.constData();
            const bool *productHit = productFound.constData();
            const int *groupName = m_groupNameRank.constData();
            const int *productName = m_itemNameRank.constData();
            const auto groupMatch = [&](qsizetype at) {
                return !deliveredGroups[at].products.isEmpty() && (groupHit[at] || names[groupName[at]]);
            };
            const auto productMatch = [&](qsizetype at) { return productHit[at] || names[productName[at]]; };
            if (narrow) {
                const qsizetype *groups = m_matches.groups.constData();
                const qsizetype *products = m_matches.products.constData();
                fresh.groups = positionsWhere(
                    m_matches.groups.size(), [groups](qsizetype k) { return groups[k]; }, groupMatch,
                    m_scratch.positions);
                fresh.products = positionsWhere(
                    m_matches.products.size(), [products](qsizetype k) { return products[k]; }, productMatch,
                    m_scratch.positions);
            } else {
                const auto each = [](qsizetype k) { return k; };
                fresh.groups = positionsWhere(deliveredGroups.size(), each, groupMatch, m_scratch.positions);
                fresh.products =
                    positionsWhere(deliveredProducts.size(), each, productMatch, m_scratch.positions);
            }
        }
        m_matches = std::move(fresh);
    }

    const std::optional<QStringList> selection = shipToSelection();
    const bool descending = next.sortType == StockManagementSortType::nameDesc;
    const bool listView = next.viewType == StockManagementViewType::list;
    const int direction = descending ? 1 : 0;
    if (!selection && m_matches.groups.size() == deliveredGroups.size()
        && m_matches.products.size() == deliveredProducts.size()) {
        if (listView) {
            next.materialGroups = deliveredGroups;
        } else {
            std::optional<Groups> &all = m_allGroupsByName[direction];
            if (!all) {
                const QList<qsizetype> &every = everyPosition(m_scratch.everyGroup, deliveredGroups.size());
                QList<qsizetype> order = every;
                sortGroupPositions(order, descending, m_groupSortRank);
                if (order == every) {
                    // Delivered in this order: the delivered list itself, not a copy.
                    all = deliveredGroups;
                } else {
                    all.emplace();
                    all->reserve(order.size());
                    for (const qsizetype at : std::as_const(order))
                        all->append(deliveredGroups[at]);
                }
            }
            next.materialGroups = *all;
        }
        if (listView) {
            std::optional<Shown> &all = m_allByName[direction];
            if (!all)
                all = m_delivered.picked(m_byName[direction]);
            next.products = *all;
        } else {
            next.products = m_delivered;
        }
    } else {
        // Ship-to addresses nobody delivered to select nothing.
        QList<bool> allowed(m_shipToIds.size(), false);
        if (selection) {
            for (const QString &shipTo : *selection) {
                const auto id = m_shipToIds.constFind(shipTo);
                if (id != m_shipToIds.cend())
                    allowed[*id] = true;
            }
        }
        const bool *allowedIds = allowed.constData();
        const int *shipToOf = m_itemShipTo.constData();
        const auto passes = [&](qsizetype at) { return !selection || allowedIds[shipToOf[at]]; };

        // The cards' groups are put in order as positions, before any is copied.
        QList<qsizetype> groupOrder = m_matches.groups;
        if (!listView)
            sortGroupPositions(groupOrder, descending, m_groupSortRank);
        Groups groups;
        groups.reserve(groupOrder.size());
        for (qsizetype at : std::as_const(groupOrder)) {
            const StockManagementMaterialGroup &group = deliveredGroups[at];
            if (!selection) {
                groups.append(group);
                continue;
            }
            const qsizetype first = m_groupStart.at(at);
            QList<qsizetype> passing = positionsWhere(
                group.products.size(), [first](qsizetype k) { return first + k; }, passes,
                m_scratch.positions);
            if (passing.size() == group.products.size()) {
                groups.append(group);
            } else if (!passing.isEmpty()) {
                // A delivered group's items are a run of the delivered items:
                // those that pass are picked from them where they stand.
                groups.append(StockManagementMaterialGroup{group.name, group.materialNumber, group.expanded,
                                                           m_delivered.picked(std::move(passing))});
            }
        }

        QList<qsizetype> shown;
        const qsizetype *matches = m_matches.products.constData();
        if (listView) {
            // Filtering the stably sorted list keeps it stably sorted.
            const bool allMatched = m_matches.products.size() == deliveredProducts.size();
            const QList<bool> &matched = m_scratch.matched;
            if (!allMatched) {
                bool *marks = cleared(m_scratch.matched, deliveredProducts.size()).data();
                for (qsizetype k = 0; k < m_matches.products.size(); ++k)
                    marks[matches[k]] = true;
            }
            const bool *isMatched = matched.constData();
            const qsizetype *byName = m_byName[direction].constData();
            shown = positionsWhere(
                m_byName[direction].size(), [byName](qsizetype k) { return byName[k]; },
                [&](qsizetype at) { return (allMatched || isMatched[at]) && passes(at); },
                m_scratch.positions);
        } else if (!selection) {
            shown = m_matches.products;
        } else {
            shown = positionsWhere(
                m_matches.products.size(), [matches](qsizetype k) { return matches[k]; }, passes,
                m_scratch.positions);
        }
        next.materialGroups = std::move(groups);
        next.products = m_delivered.picked(std::move(shown));
    }
    return next;
}

void StockManagementNotifier::sortList()
{
    if (isDisposed() || state().isLoading())
        return;
    StockManagementState next = state();
    const bool descending = next.sortType == StockManagementSortType::nameDesc;
    if (next.viewType == StockManagementViewType::list)
        sortProducts(*next.products, descending, m_nameCount, m_delivered, m_itemNameRank);
    else
        sortGroups(*next.materialGroups, descending, m_groupNameRanks);
    setState(std::move(next));
}

void StockManagementNotifier::setSelected(const QString &uniqueOrderId)
{
    if (isDisposed() || !state().materialGroups)
        return;
    StockManagementState next = state();
    for (StockManagementMaterialGroup &group : *next.materialGroups)
        group.products = reselected(group.products, uniqueOrderId);
    // The shown rows stay as they are: rebuilding them from the groups would
    // drop the rows a search matched by cylinder number, the chosen one too.
    if (next.products)
        next.products = reselected(*next.products, uniqueOrderId);
    setState(std::move(next));
    sortList();
}

void StockManagementNotifier::setSortType(StockManagementSortType sortType)
{
    StockManagementState next = state();
    next.sortType = sortType;
    setState(std::move(next));
    sortList();
}

void StockManagementNotifier::toggleExpanded(const QString &materialNumber)
{
    if (isDisposed() || !state().materialGroups)
        return;
    StockManagementState next = state();
    for (StockManagementMaterialGroup &group : *next.materialGroups) {
        if (group.materialNumber == materialNumber)
            group.expanded = !group.expanded;
    }
    setState(std::move(next));
}

void StockManagementNotifier::toggleViewType()
{
    StockManagementState next = state();
    next.viewType = next.viewType == StockManagementViewType::list ? StockManagementViewType::card
                                                                   : StockManagementViewType::list;
    setState(std::move(next));
    sortList();
}

std::optional<SimpleProductInfo> StockManagementNotifier::getSimpleProductInfoByMaterialNumberAndSgUnique(
    const QString &materialNumber, const std::optional<QString> &sgUnique) const
{
    if (!state().originalProducts)
        return std::nullopt;
    for (const StockManagementProduct &product : *state().originalProducts) {
        if (product.materialNumber() == materialNumber && product.sqUnique() == sgUnique)
            return SimpleProductInfo{product.productType(), product.name()};
    }
    return std::nullopt;
}

const Provider<std::shared_ptr<StockManagementNotifier>>
    stockManagementNotifierProvider(QStringLiteral("stockManagementNotifierProvider"), [](ProviderRef &ref) {
        return std::make_shared<StockManagementNotifier>(ref.watch(productRepositoryProvider),
                                                         ref.read(userDataNotifierProvider));
    });

} // namespace kestrio
