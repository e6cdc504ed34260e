#pragma once

#include "common/bottle_status.h"
#include "common/user_api_error_type.h"
#include "common/user_task_type.h"
#include "repo/model/product_by_barcode_request.h"
#include "repo/model/product_lookup_result.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"
#include "repo/repositories/repository_api.h"
#include "repo/repositories/repository_timing.h"
#include "repo/repositories/single_flight_update.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

// The one place from which the views, the cart and the order history get the
// customer's delivered items: fetched through the API, joined with their
// documents, handed out as streams and look-ups. Every read decides whether
// the data are old enough to fetch again.
class ProductRepository : public QObject {
    Q_OBJECT
public:
    using Timing = RepositoryTiming;
    // How the repository tells the user of a failure (the user notifications
    // handler's addErrorWithTaskTypeAndErrorType).
    using Notify = std::function<void(const QString &message, UserTaskType task, UserApiErrorType error)>;
    // Runs on a worker thread: it must only read the item it is given.
    using Filter = std::function<bool(const FullProduct &)>;
    // Whether a user is logged in now.
    using LoggedIn = std::function<bool()>;

    ProductRepository(std::shared_ptr<RepositoryApi> api, std::shared_ptr<DocumentsRepository> documents,
                      Notify notify, Timing timing = Timing::products(), QObject *parent = nullptr);
    ~ProductRepository() override;

    // Grouped streams: they run the update check once, post the too-old
    // notice when due, then deliver the current list and every new one.
    [[nodiscard]] std::shared_ptr<RepoStream<FullProductGroups>> getAllProductsGroupedByOrderNumberStream();
    // Items without a customer order number form one group under "".
    [[nodiscard]] std::shared_ptr<RepoStream<FullProductGroups>>
    getAllProductsGroupedByCustomerOrderNumberStream();
    [[nodiscard]] std::shared_ptr<RepoStream<FullProductGroups>>
    getAllProductsGroupedByMaterialNumberStream(Filter filter);

    // These start the update check and deliver the current value at once.
    [[nodiscard]] std::shared_ptr<RepoStream<FullProductList>> allStream();
    [[nodiscard]] std::shared_ptr<RepoStream<std::optional<FullProduct>>>
    getProductByUniqueOrderIDStream(QString uniqueOrderID);
    [[nodiscard]] std::shared_ptr<RepoStream<FullProductList>>
    getManyStockedByBarcodeStream(QList<ProductByBarcodeRequest> requests);

    // Look-ups: a value (an item or none) or the too-old error.
    QCoro::Task<ProductLookupResult> getStockedByBarcode(QString code, bool alsoByCylinderNumber);
    QCoro::Task<ProductLookupResult> getByMaterialNumberAndSgUnique(QString materialNumber,
                                                                    std::optional<QString> sgUnique);
    QCoro::Task<ProductLookupResult> getProductByUniqueOrderID(QString uniqueOrderID);

    // Changes the status of the newest delivery of that cylinder at the
    // backend. Answers the item as it is afterwards; none when no item has
    // that cylinder number. A failure is told to the user.
    QCoro::Task<std::optional<FullProduct>> setCylinderBottleStatus(QString cylinderNumber,
                                                                    BottleStatus status);

    // Log-out: forgets the data (the next read fetches) and the retry timer;
    // a fetch still under way publishes nothing.
    void clear();
    // No read fetches after this and the streams deliver nothing more.
    void dispose();

    // Without it a fetch refused for want of a session posts no notice: nobody counts
    // as logged in.
    void setLoggedInCheck(LoggedIn loggedIn) { m_loggedIn = std::move(loggedIn); }

    [[nodiscard]] bool dataTooOld() const;
    // Posts the network notice, at most once per notice interval.
    void showRepoNetworkError();

    [[nodiscard]] static QString generateOrderID(const DeliveryElement &element)
    {
        return RepoProduct::generateOrderID(element);
    }

    // The current lists (shared, never copied).
    [[nodiscard]] const RepoProductList &repoProducts() const { return m_repoProducts; }
    [[nodiscard]] const FullProductList &fullProducts() const { return m_fullProducts; }
    [[nodiscard]] bool retryPending() const { return m_update->retryPending(); }

Q_SIGNALS:
    void fullProductsChanged();

private:
    // The one item a status change replaced, while its change is announced:
    // streams then update their last value in place instead of mapping the
    // whole list again.
    struct Replacement {
        FullProduct before;
        FullProduct after;
    };
    template <typename T>
    using Update = std::function<std::optional<T>(const T &current, const Replacement &replacement)>;

    // What a grouped stream groups by. A fetch or a new join groups for every
    // live one on the worker thread; ready holds those groups until the
    // stream takes them, valid while the lists are still those of version.
    struct Grouping {
        QPointer<RepoStreamBase> target;
        ProductLists::GroupKey key = nullptr;
        Filter filter;
        std::optional<FullProductGroups> ready;
        quint64 readyFor = 0;
    };
    // The lists of a fetch or a new join, made on a worker thread.
    struct Prepared {
        RepoProductList repoProducts;
        FullProductList fullProducts;
        ProductDocumentationList joinedWith;
        QList<FullProductGroups> groups;
    };
    using GroupingSpecs = QList<std::pair<ProductLists::GroupKey, Filter>>;
    // A status change that landed while a refresh was under way, whose answer
    // may have been made before it.
    struct StatusChange {
        RepoProduct before;
        QString filling;
        QString inUse;
    };

    QCoro::Task<bool> updateDeliveries(quint64 generation);
    QCoro::Task<void> rejoinOnWorker();
    QCoro::Task<std::optional<FullProduct>> fullProdFromRepoProd(std::optional<RepoProduct> product);
    // previous: the items' current join, whose unchanged records are kept.
    [[nodiscard]] static Prepared prepare(RepoProductList products, ProductDocumentationList documentation,
                                          const GroupingSpecs &specs, const FullProductList &previous = {});
    // The live groupings (dropping those whose stream is gone) as the worker needs them.
    [[nodiscard]] GroupingSpecs groupingSpecs();
    // The streams of the live groupings, in the order of groupingSpecs().
    [[nodiscard]] QList<QPointer<RepoStreamBase>> groupingTargets() const;
    // Where item is in products: the very record, else the same delivery; -1 if none.
    [[nodiscard]] static qsizetype indexOfDelivery(const RepoProductList &products, const RepoProduct &item);
    // Swaps in finished lists; targets are the streams the groups were made for.
    void adopt(Prepared prepared, const QList<QPointer<RepoStreamBase>> &targets);
    void publishRepoProducts(RepoProductList products);
    void rejoin();
    // The groups prepared for target's grouping of the current lists (taken
    // once), or none.
    [[nodiscard]] std::optional<FullProductGroups> takeReady(const RepoStreamBase *target);
    // The lists change on this thread: the prepared groups are of no use any more.
    void dropReady();
    void replaceItem(qsizetype index, const RepoProduct &item);
    [[nodiscard]] bool isStale() const;
    std::shared_ptr<RepoStream<FullProductGroups>> groupedStream(ProductLists::GroupKey key, Filter filter);
    template <typename T>
    std::shared_ptr<RepoStream<T>> mappedStream(std::function<T(const FullProductList &)> map,
                                                Update<T> update);
    [[nodiscard]] qint64 now() const { return m_timing.now(); }

    std::shared_ptr<RepositoryApi> m_api;
    std::shared_ptr<DocumentsRepository> m_documents;
    Notify m_notify;
    Timing m_timing;
    RepoProductList m_repoProducts;
    FullProductList m_fullProducts;
    // None: never fetched (counts as too old).
    std::optional<qint64> m_lastUpdate;
    std::optional<qint64> m_lastNetworkError;
    // The last fetch was refused while nobody was logged in (after the log-out, the
    // program's next repository asks before anyone has): no problem to tell a user.
    // A logged-in user refused for want of session data (an organisation without a
    // name) is told, or the stock would stay empty without a word.
    bool m_noSession = false;
    LoggedIn m_loggedIn;
    std::optional<Replacement> m_replacement;
    // Engaged while a refresh is under way: the status changes since it asked.
    std::optional<QList<StatusChange>> m_changesInRefresh;
    // The documentation m_fullProducts were joined with.
    ProductDocumentationList m_joinedWith;
    // Counts the changes of the lists, so that a join made meanwhile is not published.
    quint64 m_version = 0;
    QList<Grouping> m_groupings;
    bool m_rejoining = false;
    bool m_rejoinAgain = false;
    bool m_disposed = false;
    SingleFlightUpdate *m_update = nullptr;
    QMetaObject::Connection m_documentsConnection;
};

} // namespace kestrio
