/*
 * Caches product documentation per material number and SG_UNIQUE and fills it through a
 * single-flight update. setRequests names the wanted products and starts the update check.
 * updateDocuments fetches every product not yet cached in one batch or, when none is missing,
 * refetches the entries past the refresh age. getByMaterialNumberAndSG_UNIQUE serves one product
 * from the cache or from its own fetch, and falls back to the shared update. After every await,
 * the code checks that the repository still exists and that the update generation is unchanged
 * before it touches the cache.
 */
#include "repo/repositories/documents_repository.h"

#include <QHash>
#include <QPointer>
#include <QSet>

namespace kestrio {

DocumentsRepository::DocumentsRepository(std::shared_ptr<RepositoryApi> api, Timing timing, QObject *parent)
    : QObject(parent)
    , m_api(std::move(api))
    , m_timing(std::move(timing))
{
    // The update counts as needed while nothing is cached or while the oldest entry is past the
    // refresh age, so one old entry is enough to start a run.
    m_update = new SingleFlightUpdate(
        m_timing.retryDelay,
        [this] {
            const std::optional<qint64> date = dataDate();
            return !date || olderThanSeconds(now(), *date, m_timing.refreshAfterSeconds);
        },
        [this](quint64 generation) { return updateDocuments(generation); }, this);
}

DocumentsRepository::~DocumentsRepository() = default;

void DocumentsRepository::setRequests(QList<DocumentationRequest> requests)
{
    m_requests = std::move(requests);
    m_update->startIfNeeded();
}

std::optional<qint64> DocumentsRepository::dataDate() const
{
    if (m_cache.isEmpty())
        return std::nullopt;
    // Seeded with the first entry; the minimum over all entries makes the oldest entry stand for
    // the age of the whole cache.
    qint64 oldest = m_cache.constFirst()->date;
    for (const auto &entry : m_cache)
        oldest = std::min(oldest, entry->date);
    return oldest;
}

bool DocumentsRepository::dataTooOld(qint64 date) const
{
    return olderThanSeconds(now(), date, m_timing.tooOldAfterSeconds);
}

ProductDocumentationList DocumentsRepository::documentation() const
{
    return m_published ? m_cache : ProductDocumentationList();
}

std::shared_ptr<const ProductDocumentation> DocumentsRepository::firstCached(const QString &materialNumber,
                                                                             const QString &sgUnique) const
{
    // Cache order decides: the earliest appended matching entry wins, even when a newer one
    // follows it.
    for (const auto &entry : m_cache) {
        if (entry->materialNumber == materialNumber && entry->SG_UNIQUE == sgUnique)
            return entry;
    }
    return nullptr;
}

// Missing products come first. A run that fetches them returns before the stale pass, which waits
// for a later run. Returns false when the call failed, when the generation moved on, or when the
// repository is gone.
QCoro::Task<bool> DocumentsRepository::updateDocuments(quint64 generation)
{
    QSet<DocumentationRequest> cached;
    cached.reserve(m_cache.size());
    for (const auto &entry : m_cache)
        cached.insert(DocumentationRequest{entry->materialNumber, entry->SG_UNIQUE});
    QList<DocumentationRequest> missing;
    for (const DocumentationRequest &request : std::as_const(m_requests)) {
        if (!cached.contains(request))
            missing.append(request);
    }

    QPointer<DocumentsRepository> self(this);
    // self is tested first, so m_update is read only while the repository still exists.
    const auto stillCurrent = [&] { return self && m_update->generation() == generation; };

    if (!missing.isEmpty()) {
        QList<QelvoDocsIdentifier> identifiers;
        identifiers.reserve(missing.size());
        for (const DocumentationRequest &request : std::as_const(missing))
            identifiers.append(QelvoDocsIdentifier{request.materialNumber, request.sgUnique});
        const QelvoDocsBatchResult result = co_await m_api->qelvoDocsBatch(std::move(identifiers));
        if (!stillCurrent())
            co_return false;
        if (!result.success)
            co_return false;
        // A successful answer without data caches and publishes nothing, yet still counts as done.
        if (result.data) {
            const qint64 at = now();
            QSet<DocumentationRequest> answered;
            for (const QelvoDocsDataWithIdentifier &item : *result.data) {
                const DocumentationRequest key{item.identifier.materialNumber, item.identifier.sgUnique};
                answered.insert(key);
                m_cache.append(std::make_shared<const ProductDocumentation>(
                    ProductDocumentation::fromDocsData(item.data, key.materialNumber, key.sgUnique, at)));
            }
            // Products the backend does not list get a placeholder, so that
            // they are not asked for again until it is stale.
            for (const DocumentationRequest &request : std::as_const(missing)) {
                if (!answered.contains(request))
                    m_cache.append(std::make_shared<const ProductDocumentation>(
                        ProductDocumentation::placeholder(request.materialNumber, request.sgUnique, at)));
            }
            m_published = true;
            Q_EMIT documentationChanged();
        }
        co_return true;
    }

    // One instant serves the whole pass, so every entry is judged against the same now.
    const qint64 at = now();
    ProductDocumentationList stale;
    for (const auto &entry : std::as_const(m_cache)) {
        if (olderThanSeconds(at, entry->date, m_timing.refreshAfterSeconds))
            stale.append(entry);
    }
    if (stale.isEmpty())
        co_return true;
    QList<QelvoDocsIdentifier> identifiers;
    identifiers.reserve(stale.size());
    for (const auto &entry : std::as_const(stale))
        identifiers.append(QelvoDocsIdentifier{entry->materialNumber, entry->SG_UNIQUE});
    const QelvoDocsBatchResult result = co_await m_api->qelvoDocsBatch(std::move(identifiers));
    if (!stillCurrent())
        co_return false;
    if (!result.success)
        co_return false;
    if (result.data) {
        QHash<DocumentationRequest, QelvoDocsData> answers;
        for (const QelvoDocsDataWithIdentifier &item : *result.data) {
            const DocumentationRequest key{item.identifier.materialNumber, item.identifier.sgUnique};
            // When a key is answered more than once, the first answer is used.
            if (!answers.contains(key))
                answers.insert(key, item.data);
        }
        const qint64 fetchedAt = now();
        for (const auto &entry : std::as_const(stale)) {
            const auto answer =
                answers.constFind(DocumentationRequest{entry->materialNumber, entry->SG_UNIQUE});
            // Not listed any more: the entry keeps its content and date.
            if (answer == answers.constEnd())
                continue;
            // The refreshed entry moves to the end of the cache.
            m_cache.removeOne(entry);
            m_cache.append(std::make_shared<const ProductDocumentation>(ProductDocumentation::fromDocsData(
                answer.value(), entry->materialNumber, entry->SG_UNIQUE, fetchedAt)));
        }
        // Published even when no stale entry was answered.
        m_published = true;
        Q_EMIT documentationChanged();
    }
    co_return true;
}

QCoro::Task<std::shared_ptr<const ProductDocumentation>>
DocumentsRepository::getByMaterialNumberAndSG_UNIQUE(QString materialNumber, QString sgUnique)
{
    // Rejected before any cache lookup or backend call.
    if (materialNumber.size() < 4 || sgUnique.isEmpty())
        co_return std::shared_ptr<const ProductDocumentation>();
    const auto cached = firstCached(materialNumber, sgUnique);
    if (cached && !dataTooOld(cached->date))
        co_return cached;

    QPointer<DocumentsRepository> self(this);
    const quint64 generation = m_update->generation();
    const QelvoDocsResult result = co_await m_api->qelvoDocs(materialNumber, sgUnique);
    // If the update generation moved on during the fetch, the answer is dropped and null is
    // returned.
    if (!self || m_update->generation() != generation)
        co_return std::shared_ptr<const ProductDocumentation>();
    if (result.success && result.data) {
        auto entry = std::make_shared<const ProductDocumentation>(
            ProductDocumentation::fromDocsData(*result.data, materialNumber, sgUnique, now()));
        // A too-old entry of the product stays ahead of this one: later look-ups find it
        // first and fetch again, until the refresh of stale entries replaces it.
        m_cache.append(entry);
        m_update->startIfNeeded();
        co_return entry;
    }

    // The single fetch failed, so this waits for the shared update and then answers from the cache
    // if it holds a fresh enough entry.
    co_await m_update->runIfNeeded();
    if (!self)
        co_return std::shared_ptr<const ProductDocumentation>();
    const auto again = firstCached(materialNumber, sgUnique);
    if (!again || dataTooOld(again->date))
        co_return std::shared_ptr<const ProductDocumentation>();
    co_return again;
}

void DocumentsRepository::dispose()
{
    m_update->reset();
    // m_published stays set, so documentation() returns the emptied cache.
    m_cache.clear();
    m_requests.clear();
}

} // namespace kestrio
