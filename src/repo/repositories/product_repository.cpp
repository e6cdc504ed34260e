/*
 * Keeps the delivery list fetched from the api, joined with the cached documentation, and serves
 * it to streams and lookups. A fetch runs through the single-flight update: updateDeliveries maps,
 * joins and groups on a worker thread, replays status changes that landed meanwhile, and adopt
 * swaps the lists in on the UI thread and emits fullProductsChanged. Mapped streams recompute on
 * each change or patch a single replaced item, while grouped streams first take groups prepared
 * for them during the fetch. m_version counts published lists, and parked groups are only handed
 * out for the version they were made for. m_update's generation lets resumed coroutines drop work
 * begun before a clear, and m_disposed stops all of them.
 */
#include "repo/repositories/product_repository.h"

#include "api/model/error_description.h"
#include "platform/async/on_worker_thread.h"
#include "platform/async/start_detached.h"
#include "platform/memory/release_free_memory.h"

#include <QDebug>
#include <QPointer>

namespace kestrio {

ProductRepository::ProductRepository(std::shared_ptr<RepositoryApi> api,
                                     std::shared_ptr<DocumentsRepository> documents, Notify notify,
                                     Timing timing, QObject *parent)
    : QObject(parent)
    , m_api(std::move(api))
    , m_documents(std::move(documents))
    , m_notify(std::move(notify))
    , m_timing(std::move(timing))
{
    // The update decides with isStale whether to fetch and passes its current generation to
    // updateDeliveries, which compares it after every await to tell whether a reset happened
    // meanwhile.
    m_update = new SingleFlightUpdate(
        m_timing.retryDelay, [this] { return isStale(); },
        [this](quint64 generation) { return updateDeliveries(generation); }, this);
    // Documentation that arrives after a fetch is joined in by rejoin; the connection is kept so
    // that dispose can cut it.
    m_documentsConnection = connect(m_documents.get(), &DocumentsRepository::documentationChanged, this,
                                    &ProductRepository::rejoin);
}

ProductRepository::~ProductRepository() = default;

bool ProductRepository::isStale() const
{
    // True before the first adopted answer and once refreshAfterSeconds have passed since it.
    return !m_lastUpdate || olderThanSeconds(now(), *m_lastUpdate, m_timing.refreshAfterSeconds);
}

bool ProductRepository::dataTooOld() const
{
    // Same test against tooOldAfterSeconds; the lookups answer dataTooOld instead of serving a
    // list past it.
    return !m_lastUpdate || olderThanSeconds(now(), *m_lastUpdate, m_timing.tooOldAfterSeconds);
}

void ProductRepository::showRepoNetworkError()
{
    // No notices while the last fetch failed for missing auth data with no one logged in.
    if (m_noSession)
        return;
    const qint64 at = now();
    // At most one notice per noticeIntervalSeconds; the time is stored before notifying, so a
    // notice that fails still counts.
    if (m_lastNetworkError && !olderThanSeconds(at, *m_lastNetworkError, m_timing.noticeIntervalSeconds))
        return;
    m_lastNetworkError = at;
    if (m_notify)
        m_notify(QString(), UserTaskType::none, UserApiErrorType::network);
}

// Returns false when the answer was dropped (repository gone, disposed or reset meanwhile), the
// api's success flag when it failed or carried no data, and true once the answer is adopted.
QCoro::Task<bool> ProductRepository::updateDeliveries(quint64 generation)
{
    // The repository may be destroyed during any co_await; self turns null then, and no member is
    // touched after that.
    QPointer<ProductRepository> self(this);
    // The answer holds every change made before this request; only those that
    // land from now on may be missing from it.
    m_changesInRefresh.emplace();
    DeliveryResult result = co_await m_api->deliveries();
    // Cleared or disposed meanwhile: the answer belongs to a session that is over.
    if (!self || m_disposed || m_update->generation() != generation)
        co_return false;
    // Set only when the request failed for missing auth data and m_loggedIn is absent or reports
    // no login; any other outcome clears it.
    m_noSession =
        !result.success && result.errorType == ApiErrorType::missingAuthData && !(m_loggedIn && m_loggedIn());
    // A successful answer without data returns true but adopts nothing and leaves m_lastUpdate as
    // it was, so the data stays stale.
    if (!result.success || !result.data) {
        m_changesInRefresh.reset();
        co_return result.success;
    }
    // Mapped, joined and grouped on a worker thread; only the finished lists
    // come back, and the UI thread swaps them in.
    struct Mapped {
        Prepared prepared;
        QList<DocumentationRequest> requests;
    };
    // Specs and targets come from m_groupings in the same order, right after groupingSpecs pruned
    // dead streams; adopt matches groups[i] to targets[i] by that position.
    GroupingSpecs specs = groupingSpecs();
    QList<QPointer<RepoStreamBase>> targets = groupingTargets();
    QCoro::Task<Mapped> mapping =
        onWorkerThread([elements = std::move(result.data->elements),
                        documentation = m_documents->documentation(), specs]() mutable {
            Mapped out;
            RepoProductList products = ProductLists::fromDeliveries(std::move(elements));
            out.requests = ProductLists::documentationRequests(products);
            out.prepared = prepare(std::move(products), std::move(documentation), specs);
            releaseFreeMemory();
            return out;
        });
    // During this await the UI thread may record status changes, add or lose grouped streams, or
    // clear the repository.
    Mapped mapped = co_await std::move(mapping);
    if (!self || m_disposed || m_update->generation() != generation)
        co_return false;
    // Adopting the answer as it is would undo the status changes that landed
    // meanwhile: they go into it, and it is prepared again, until none lands
    // during a preparation.
    qsizetype applied = 0;
    // applied counts the changes already folded in. Example: two changes landed during the fetch;
    // one pass applies both and prepares again. If a third lands during that preparation, size 3
    // exceeds applied 2, and the next pass applies only the third to the already updated products.
    while (m_changesInRefresh && applied < m_changesInRefresh->size()) {
        RepoProductList products = std::move(mapped.prepared.repoProducts);
        for (; applied < m_changesInRefresh->size(); ++applied) {
            const StatusChange &change = m_changesInRefresh->at(applied);
            const qsizetype index = indexOfDelivery(products, change.before);
            // A delivery the backend no longer lists stays gone.
            if (index >= 0)
                products[index] = products.at(index).copyWith(change.filling, change.inUse);
        }
        // Streams may have been added or destroyed during the await, so specs and targets are
        // taken again for this preparation.
        specs = groupingSpecs();
        targets = groupingTargets();
        QCoro::Task<Prepared> preparing =
            onWorkerThread([products = std::move(products), documentation = m_documents->documentation(),
                            specs, previous = std::move(mapped.prepared.fullProducts)]() mutable {
                return prepare(std::move(products), std::move(documentation), specs, previous);
            });
        mapped.prepared = co_await std::move(preparing);
        if (!self || m_disposed || m_update->generation() != generation)
            co_return false;
    }
    // From here on a status change goes straight into the adopted list, so recording stops.
    m_changesInRefresh.reset();
    adopt(std::move(mapped.prepared), targets);
    // Set only after an answer is adopted; this is what ends the staleness.
    m_lastUpdate = now();
    m_documents->setRequests(std::move(mapped.requests));
    co_return true;
}

// Runs on a worker thread and only reads its arguments. groups[i] is made with specs[i], which is
// how adopt finds each group's stream.
ProductRepository::Prepared ProductRepository::prepare(RepoProductList products,
                                                       ProductDocumentationList documentation,
                                                       const GroupingSpecs &specs,
                                                       const FullProductList &previous)
{
    Prepared prepared;
    // Join reads products before they are moved into the result below.
    prepared.fullProducts = ProductLists::join(products, documentation, previous);
    prepared.repoProducts = std::move(products);
    // The snapshot joined with is kept so that adopt and rejoin can tell whether the documentation
    // has changed since.
    prepared.joinedWith = std::move(documentation);
    prepared.groups.reserve(specs.size());
    for (const auto &[key, filter] : specs)
        prepared.groups.append(ProductLists::groupBy(prepared.fullProducts, key, filter));
    return prepared;
}

ProductRepository::GroupingSpecs ProductRepository::groupingSpecs()
{
    // Drops groupings whose stream was destroyed, so no group is prepared for them.
    m_groupings.removeIf([](const Grouping &grouping) { return grouping.target.isNull(); });
    GroupingSpecs specs;
    specs.reserve(m_groupings.size());
    for (const Grouping &grouping : std::as_const(m_groupings))
        specs.append({grouping.key, grouping.filter});
    return specs;
}

// Does not prune; taken right after groupingSpecs it lists the targets in the specs' order.
QList<QPointer<RepoStreamBase>> ProductRepository::groupingTargets() const
{
    QList<QPointer<RepoStreamBase>> targets;
    targets.reserve(m_groupings.size());
    for (const Grouping &grouping : m_groupings)
        targets.append(grouping.target);
    return targets;
}

// Returns -1 when no item matches by either test; the identifier search runs only when no item is
// the same item.
qsizetype ProductRepository::indexOfDelivery(const RepoProductList &products, const RepoProduct &item)
{
    // A fetch may have replaced the list: then the same delivery is found by
    // its identifier.
    for (qsizetype i = 0; i < products.size(); ++i) {
        if (products.at(i).sameItem(item))
            return i;
    }
    for (qsizetype i = 0; i < products.size(); ++i) {
        if (products.at(i).uniqueOrderID() == item.uniqueOrderID())
            return i;
    }
    return -1;
}

// Bumping the version and dropping parked groups first means a stream can never take groups made
// for an earlier list.
void ProductRepository::adopt(Prepared prepared, const QList<QPointer<RepoStreamBase>> &targets)
{
    if (m_disposed)
        return;
    ++m_version;
    dropReady();
    m_repoProducts = std::move(prepared.repoProducts);
    m_fullProducts = std::move(prepared.fullProducts);
    m_joinedWith = std::move(prepared.joinedWith);
    // Each prepared group is parked on the grouping whose stream was its target; a target
    // destroyed meanwhile matches nothing and its group is dropped.
    for (qsizetype i = 0; i < targets.size(); ++i) {
        for (Grouping &grouping : m_groupings) {
            if (grouping.target && grouping.target == targets.at(i)) {
                grouping.ready = std::move(prepared.groups[i]);
                // Ties the parked groups to this version; takeReady refuses them once another list
                // is published.
                grouping.readyFor = m_version;
            }
        }
    }
    Q_EMIT fullProductsChanged();
    // A stream still waiting for the fetch to end takes its groups when it resumes.
    // The previous lists were freed on this thread.
    releaseFreeMemoryLater();
    // The documentation changed while the lists were made.
    if (m_documents->documentation() != m_joinedWith)
        rejoin();
}

std::optional<FullProductGroups> ProductRepository::takeReady(const RepoStreamBase *target)
{
    for (Grouping &grouping : m_groupings) {
        // A stream gets its parked groups once, and only for the current version; otherwise the
        // caller groups the list itself.
        if (grouping.target == target && grouping.ready && grouping.readyFor == m_version) {
            std::optional<FullProductGroups> ready = std::move(grouping.ready);
            // A moved-from optional still holds a value; resetting it makes a second call return
            // nullopt.
            grouping.ready.reset();
            return ready;
        }
    }
    return std::nullopt;
}

void ProductRepository::dropReady()
{
    for (Grouping &grouping : m_groupings)
        grouping.ready.reset();
}

// Joins synchronously on the UI thread with the current documentation and parks no groups, so
// grouped streams regroup the list themselves.
void ProductRepository::publishRepoProducts(RepoProductList products)
{
    if (m_disposed)
        return;
    ++m_version;
    dropReady();
    m_repoProducts = std::move(products);
    m_joinedWith = m_documents->documentation();
    m_fullProducts = ProductLists::join(m_repoProducts, m_joinedWith);
    Q_EMIT fullProductsChanged();
}

void ProductRepository::rejoin()
{
    // Nothing to do when the lists were joined with this very documentation.
    if (m_disposed || m_documents->documentation() == m_joinedWith)
        return;
    // A join is already running; it makes another pass instead of starting a second one.
    if (m_rejoining) {
        m_rejoinAgain = true;
        return;
    }
    startDetached(rejoinOnWorker(), QStringLiteral("Product join"));
}

// Repeats the join until a pass ends with the version it started with and no rejoin request came
// in meanwhile. Example: a fetch is adopted during the worker join, m_version moves from 7 to 8,
// the result is discarded and the new lists are joined.
QCoro::Task<void> ProductRepository::rejoinOnWorker()
{
    // Joined and grouped on a worker thread; a list changed meanwhile (a
    // fetch, a status change) is joined again before anything is published.
    QPointer<ProductRepository> self(this);
    m_rejoining = true;
    std::optional<Prepared> prepared;
    QList<QPointer<RepoStreamBase>> targets;
    do {
        m_rejoinAgain = false;
        const quint64 version = m_version;
        const GroupingSpecs specs = groupingSpecs();
        targets.clear();
        for (const Grouping &grouping : std::as_const(m_groupings))
            targets.append(grouping.target);
        QCoro::Task<Prepared> joining = onWorkerThread(
            [products = m_repoProducts, documentation = m_documents->documentation(), specs,
             previous = m_fullProducts] { return prepare(products, documentation, specs, previous); });
        prepared = co_await std::move(joining);
        // Destroyed: no member may be touched, not even m_rejoining.
        if (!self)
            co_return;
        if (m_disposed) {
            m_rejoining = false;
            co_return;
        }
        if (m_version != version)
            m_rejoinAgain = true;
    } while (m_rejoinAgain);
    // Cleared before adopt, since adopt may call rejoin again when the documentation changed
    // during the last pass.
    m_rejoining = false;
    adopt(std::move(*prepared), targets);
}

// Joins the item against m_joinedWith, the documentation the rest of the list was joined with,
// taking the first entry with equal material number and special-gas identifier. The index must be
// valid for both lists, which join keeps parallel.
void ProductRepository::replaceItem(qsizetype index, const RepoProduct &item)
{
    // Only this item changed: join it alone instead of the whole list.
    std::shared_ptr<const ProductDocumentation> documentation;
    const QString sgUnique = item.sgUniqueOrEmpty();
    for (const auto &entry : std::as_const(m_joinedWith)) {
        if (entry->materialNumber == item.materialNumber() && entry->SG_UNIQUE == sgUnique) {
            documentation = entry;
            break;
        }
    }
    // Taken before the overwrite; streams use it to find the item where it stands.
    const FullProduct before = m_fullProducts.at(index);
    const FullProduct after =
        FullProduct::fromRepoProductAndProductDocumentation(item, std::move(documentation));
    ++m_version;
    dropReady();
    m_repoProducts[index] = item;
    m_fullProducts[index] = after;
    // Handlers see the replacement only while the signal is emitted; it is reset right after, so
    // later changes are treated as whole lists.
    m_replacement = Replacement{before, after};
    Q_EMIT fullProductsChanged();
    m_replacement.reset();
}

// Publishes a value at once from the current list, which is empty before the first fetch. On each
// change, update may answer a single replacement in place; its nullopt, or a missing update or
// value, falls back to mapping the whole list.
template <typename T>
std::shared_ptr<RepoStream<T>> ProductRepository::mappedStream(std::function<T(const FullProductList &)> map,
                                                               Update<T> update)
{
    auto stream = std::make_shared<RepoStream<T>>();
    RepoStream<T> *target = stream.get();
    stream->publish(map(m_fullProducts));
    // The stream is the connection's context, so the handler ends with it.
    connect(this, &ProductRepository::fullProductsChanged, target, [this, target, map, update] {
        if (m_replacement && update && target->value()) {
            if (std::optional<T> updated = update(*target->value(), *m_replacement)) {
                target->publish(std::move(*updated));
                return;
            }
        }
        target->publish(map(m_fullProducts));
    });
    m_update->startIfNeeded();
    return stream;
}

std::shared_ptr<RepoStream<FullProductGroups>>
ProductRepository::groupedStream(ProductLists::GroupKey groupKey, Filter groupFilter)
{
    // Registered before the coroutine starts, so a fetch begun by it already prepares groups for
    // this stream.
    auto created = std::make_shared<RepoStream<FullProductGroups>>();
    // Known before the fetch starts, so that the fetch groups for it too.
    m_groupings.append(Grouping{QPointer<RepoStreamBase>(created.get()), groupKey, groupFilter, {}, 0});
    // The coroutine holds the stream weakly and returns without publishing when it was dropped
    // during the wait.
    startDetached(
        [](QPointer<ProductRepository> self, std::weak_ptr<RepoStream<FullProductGroups>> weak,
           ProductLists::GroupKey key, Filter filter) -> QCoro::Task<void> {
            if (!self)
                co_return;
            co_await self->m_update->runIfNeeded();
            const auto stream = weak.lock();
            if (!self || !stream || self->m_disposed)
                co_return;
            // Data past the limit is still published, but the user is told once per notice
            // interval.
            if (self->dataTooOld())
                self->showRepoNetworkError();
            RepoStream<FullProductGroups> *target = stream.get();
            ProductRepository *repository = self.data();
            std::optional<FullProductGroups> ready = repository->takeReady(target);
            target->publish(ready ? std::move(*ready)
                                  : ProductLists::groupBy(repository->m_fullProducts, key, filter));
            connect(repository, &ProductRepository::fullProductsChanged, target,
                    [repository, target, key, filter] {
                        // Order: groups parked by a fetch or rejoin, then the single replaced item
                        // patched in place, else the whole list grouped anew.
                        if (std::optional<FullProductGroups> prepared = repository->takeReady(target)) {
                            target->publish(std::move(*prepared));
                            return;
                        }
                        if (repository->m_replacement && target->value()) {
                            // A copy is patched, so the published value is never changed under its
                            // readers.
                            FullProductGroups groups = *target->value();
                            if (ProductLists::replaceInGroups(groups, repository->m_replacement->before,
                                                              repository->m_replacement->after, key,
                                                              filter)) {
                                target->publish(std::move(groups));
                                return;
                            }
                        }
                        target->publish(ProductLists::groupBy(repository->m_fullProducts, key, filter));
                    });
        }(this, created, groupKey, std::move(groupFilter)),
        QStringLiteral("Grouped product stream"));
    return created;
}

std::shared_ptr<RepoStream<FullProductGroups>> ProductRepository::getAllProductsGroupedByOrderNumberStream()
{
    return groupedStream(&ProductLists::orderNumberKey, {});
}

std::shared_ptr<RepoStream<FullProductGroups>>
ProductRepository::getAllProductsGroupedByCustomerOrderNumberStream()
{
    return groupedStream(&ProductLists::customerOrderNumberKey, {});
}

std::shared_ptr<RepoStream<FullProductGroups>>
ProductRepository::getAllProductsGroupedByMaterialNumberStream(Filter filter)
{
    return groupedStream(&ProductLists::materialNumberKey, std::move(filter));
}

std::shared_ptr<RepoStream<FullProductList>> ProductRepository::allStream()
{
    // No update function: each change copies the whole list again.
    return mappedStream<FullProductList>([](const FullProductList &products) { return products; }, {});
}

std::shared_ptr<RepoStream<std::optional<FullProduct>>>
ProductRepository::getProductByUniqueOrderIDStream(QString uniqueOrderID)
{
    return mappedStream<std::optional<FullProduct>>(
        [uniqueOrderID](const FullProductList &products) -> std::optional<FullProduct> {
            for (const FullProduct &product : products) {
                if (product.uniqueOrderID() == uniqueOrderID)
                    return product;
            }
            return std::nullopt;
        },
        [uniqueOrderID](const std::optional<FullProduct> &current,
                        const Replacement &replacement) -> std::optional<std::optional<FullProduct>> {
            // Identifiers do not change, so only the item with this one matters.
            if (replacement.after.uniqueOrderID() == uniqueOrderID)
                return std::optional<FullProduct>(replacement.after);
            // The changed item is another one; the current value is returned, and mappedStream
            // publishes it again.
            return current;
        });
}

std::shared_ptr<RepoStream<FullProductList>>
ProductRepository::getManyStockedByBarcodeStream(QList<ProductByBarcodeRequest> requests)
{
    return mappedStream<FullProductList>(
        [requests](const FullProductList &products) {
            return ProductLists::stockedByBarcodes(products, requests);
        },
        [](const FullProductList &current, const Replacement &replacement) -> std::optional<FullProductList> {
            const FullProduct &before = replacement.before;
            const FullProduct &after = replacement.after;
            // Matching depends on these three only; a status change keeps them.
            if (before.direction() != after.direction() || before.barCode() != after.barCode()
                || before.cylinderNumber() != after.cylinderNumber())
                return std::nullopt;
            FullProductList updated = current;
            // The item was not in the result; its matching fields are unchanged, so it still does
            // not match.
            if (!ProductLists::replaceInList(updated, before, after))
                return current;
            return updated;
        });
}

// Documentation is only looked up for a special gas with a non-empty identifier, and then from the
// documents repository rather than m_joinedWith; any other item gets none.
QCoro::Task<std::optional<FullProduct>>
ProductRepository::fullProdFromRepoProd(std::optional<RepoProduct> product)
{
    if (!product)
        co_return std::nullopt;
    if (product->SG_UNIQUE() && !product->SG_UNIQUE()->isEmpty()) {
        const auto documentation = co_await m_documents->getByMaterialNumberAndSG_UNIQUE(
            product->materialNumber(), *product->SG_UNIQUE());
        co_return FullProduct::fromRepoProductAndProductDocumentation(*product, documentation);
    }
    co_return FullProduct::fromRepoProductAndProductDocumentation(*product, nullptr);
}

QCoro::Task<ProductLookupResult> ProductRepository::getStockedByBarcode(QString code,
                                                                        bool alsoByCylinderNumber)
{
    // Codes shorter than four characters are answered empty without a fetch.
    if (code.size() < 4)
        co_return ProductLookupResult::of(std::nullopt);
    QPointer<ProductRepository> self(this);
    co_await m_update->runIfNeeded();
    if (!self)
        co_return ProductLookupResult::of(std::nullopt);
    if (dataTooOld()) {
        showRepoNetworkError();
        co_return ProductLookupResult::dataTooOld();
    }
    std::optional<RepoProduct> found;
    // The barcode search covers the whole list before any cylinder number is tried. Example: item
    // 1 has cylinder number equal to the code and item 5 has barcode equal to it; item 5 is
    // returned.
    for (const RepoProduct &product : std::as_const(m_repoProducts)) {
        if (product.direction() == true && product.barCode() == code) {
            found = product;
            break;
        }
    }
    if (!found && alsoByCylinderNumber) {
        for (const RepoProduct &product : std::as_const(m_repoProducts)) {
            if (product.direction() == true && product.cylinderNumber() == code) {
                found = product;
                break;
            }
        }
    }
    std::optional<FullProduct> product = co_await fullProdFromRepoProd(std::move(found));
    co_return ProductLookupResult::of(std::move(product));
}

QCoro::Task<ProductLookupResult>
ProductRepository::getByMaterialNumberAndSgUnique(QString materialNumber, std::optional<QString> sgUnique)
{
    if (materialNumber.size() < 4)
        co_return ProductLookupResult::of(std::nullopt);
    QPointer<ProductRepository> self(this);
    co_await m_update->runIfNeeded();
    if (!self)
        co_return ProductLookupResult::of(std::nullopt);
    // Unlike the barcode lookup, no network notice is shown here.
    if (dataTooOld())
        co_return ProductLookupResult::dataTooOld();
    std::optional<RepoProduct> found;
    for (const RepoProduct &product : std::as_const(m_repoProducts)) {
        if (product.materialNumber() != materialNumber)
            continue;
        // An item that is not a special gas matches by material number alone; a special gas needs
        // sgUnique given and equal, so with sgUnique empty the search goes past it.
        if (!product.isSpecialGas() || (sgUnique && product.SG_UNIQUE() == sgUnique)) {
            found = product;
            break;
        }
    }
    std::optional<FullProduct> product = co_await fullProdFromRepoProd(std::move(found));
    co_return ProductLookupResult::of(std::move(product));
}

QCoro::Task<ProductLookupResult> ProductRepository::getProductByUniqueOrderID(QString uniqueOrderID)
{
    QPointer<ProductRepository> self(this);
    co_await m_update->runIfNeeded();
    if (!self)
        co_return ProductLookupResult::of(std::nullopt);
    if (dataTooOld())
        co_return ProductLookupResult::dataTooOld();
    std::optional<RepoProduct> found;
    for (const RepoProduct &product : std::as_const(m_repoProducts)) {
        if (product.uniqueOrderID() == uniqueOrderID) {
            found = product;
            break;
        }
    }
    std::optional<FullProduct> product = co_await fullProdFromRepoProd(std::move(found));
    co_return ProductLookupResult::of(std::move(product));
}

QCoro::Task<std::optional<FullProduct>> ProductRepository::setCylinderBottleStatus(QString cylinderNumber,
                                                                                   BottleStatus status)
{
    // Searches the current list by cylinder number only, in either direction, without waiting for
    // a fetch.
    std::optional<RepoProduct> found;
    for (const RepoProduct &product : std::as_const(m_repoProducts)) {
        if (product.cylinderNumber() == cylinderNumber) {
            found = product;
            break;
        }
    }
    if (!found)
        co_return std::nullopt;
    const RepoProduct old = *found;
    const BottleStatus current =
        bottleStatusFromStringsOrFilling(old.cylinderFillingStatus(), old.cylinderInUseStatus());
    // The api is not called when the status is already the asked one or the item has no barcode;
    // the item is returned as it stands.
    if (status == current || !old.barCode())
        co_return co_await fullProdFromRepoProd(old);

    QPointer<ProductRepository> self(this);
    // Taken before the call, so that an answer belonging to a list from before a clear is not
    // applied.
    const quint64 generation = m_update->generation();
    const BarcodeStatusResult result = co_await m_api->updateBarcodeStatus(
        *old.barCode(), fillingFlagOf(status), inUseFlagOf(status), old.shipTo());
    if (!self)
        co_return std::nullopt;

    if (result.success && result.data) {
        // The status stored is the one in the api's answer.
        const RepoProduct updated = old.copyWith(result.data->currentStatus, result.data->currentInUseStatus);
        if (!m_disposed && m_update->generation() == generation) {
            // Found again, never added twice, when a fetch replaced the list meanwhile.
            const qsizetype index = indexOfDelivery(m_repoProducts, old);
            if (index >= 0) {
                replaceItem(index, updated);
            } else {
                RepoProductList products = m_repoProducts;
                products.append(updated);
                publishRepoProducts(std::move(products));
            }
            // A fetch still in flight replays this change over its answer.
            if (m_changesInRefresh)
                m_changesInRefresh->append(
                    StatusChange{old, result.data->currentStatus, result.data->currentInUseStatus});
        }
        co_return co_await fullProdFromRepoProd(updated);
    }
    // Success without data: the item is returned unchanged.
    if (result.success)
        co_return co_await fullProdFromRepoProd(old);

    // The error is mapped to a user error type by its name, unknown when no type has that name.
    const QString errorName = apiErrorTypeName(result.errorType);
    qDebug().noquote() << "status change failed:" << errorName;
    if (m_notify) {
        m_notify(QStringLiteral("Could not change status. ")
                     % ErrorDescription::description(result.errorType).value_or(QString()),
                 UserTaskType::updateBarcodeStatus,
                 userApiErrorTypeFromName(errorName).value_or(UserApiErrorType::unknown));
    }
    co_return co_await fullProdFromRepoProd(old);
}

void ProductRepository::clear()
{
    // A fetch in flight compares its generation on resume and drops its answer.
    m_update->reset();
    m_changesInRefresh.reset();
    // Without a last update the data is stale, so the next stream or lookup fetches again.
    m_lastUpdate.reset();
    publishRepoProducts(RepoProductList());
}

void ProductRepository::dispose()
{
    // Marks the data fresh so that isStale does not ask for a fetch; m_disposed then makes adopt,
    // publishing, rejoining and every resumed coroutine return without changing the lists.
    m_lastUpdate = now();
    m_update->stop();
    m_changesInRefresh.reset();
    disconnect(m_documentsConnection);
    m_disposed = true;
}

} // namespace kestrio
