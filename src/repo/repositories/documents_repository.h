#pragma once

#include "repo/model/documentation_request.h"
#include "repo/model/product_documentation.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repository_api.h"
#include "repo/repositories/repository_timing.h"
#include "repo/repositories/single_flight_update.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kestrio {

// The cache of product documents: fetched in one batch for all products it
// does not know yet, refreshed entry by entry once entries grow old. Only the
// product repository reads it.
class DocumentsRepository : public QObject {
    Q_OBJECT
public:
    using Timing = RepositoryTiming;

    explicit DocumentsRepository(std::shared_ptr<RepositoryApi> api, Timing timing = Timing::documents(),
                                 QObject *parent = nullptr);
    ~DocumentsRepository() override;

    // Replaces the wanted products and starts the update check.
    void setRequests(QList<DocumentationRequest> requests);

    // The date of the oldest cached entry; none (never) when the cache is empty.
    [[nodiscard]] std::optional<qint64> dataDate() const;
    // More than the too-old limit in whole seconds since date.
    [[nodiscard]] bool dataTooOld(qint64 date) const;

    // The documents of one special-gas product: the cached entry unless too
    // old, else fetched on its own. Null for a material number shorter than
    // four characters, an empty sgUnique, or nothing found.
    QCoro::Task<std::shared_ptr<const ProductDocumentation>>
    getByMaterialNumberAndSG_UNIQUE(QString materialNumber, QString sgUnique);

    // The published cache (empty until the first batch). Shared, never copied.
    [[nodiscard]] ProductDocumentationList documentation() const;

    // Empties the cache and the requests and stops the retry timer; an update
    // still under way publishes nothing.
    void dispose();

    // For tests.
    [[nodiscard]] const ProductDocumentationList &cache() const { return m_cache; }
    [[nodiscard]] bool retryPending() const { return m_update->retryPending(); }

Q_SIGNALS:
    // The cache was published anew.
    void documentationChanged();

private:
    QCoro::Task<bool> updateDocuments(quint64 generation);
    [[nodiscard]] std::shared_ptr<const ProductDocumentation> firstCached(const QString &materialNumber,
                                                                          const QString &sgUnique) const;
    [[nodiscard]] qint64 now() const { return m_timing.now(); }

    std::shared_ptr<RepositoryApi> m_api;
    Timing m_timing;
    QList<DocumentationRequest> m_requests;
    ProductDocumentationList m_cache;
    bool m_published = false;
    SingleFlightUpdate *m_update = nullptr;
};

} // namespace kestrio
