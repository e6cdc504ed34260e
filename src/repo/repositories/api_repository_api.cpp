/*
 * Forwards each repository backend call to the API facade, moving the arguments through and
 * returning the facade's result unchanged.
 */
#include "repo/repositories/api_repository_api.h"

namespace kestrio {

// Each call keeps the facade alive until its answer is in.

QCoro::Task<DeliveryResult> ApiRepositoryApi::deliveries()
{
    // Copied into the coroutine frame, because this object may be gone by the time the awaited
    // call resumes.
    const std::shared_ptr<Api> api = m_api;
    co_return co_await api->deliveries();
}

// Both texts are taken by value and moved on, so the caller's strings are not read after
// suspension.
QCoro::Task<BarcodeStatusResult> ApiRepositoryApi::updateBarcodeStatus(QString barcode, int fillingStatus,
                                                                       int inUseStatus, QString shipTo)
{
    const std::shared_ptr<Api> api = m_api;
    co_return co_await api->updateBarcodeStatus(std::move(barcode), fillingStatus, inUseStatus,
                                                std::move(shipTo));
}

QCoro::Task<QelvoDocsResult> ApiRepositoryApi::qelvoDocs(QString materialNumber, QString sgUnique)
{
    const std::shared_ptr<Api> api = m_api;
    co_return co_await api->qelvoDocs(std::move(materialNumber), std::move(sgUnique));
}

QCoro::Task<QelvoDocsBatchResult> ApiRepositoryApi::qelvoDocsBatch(QList<QelvoDocsIdentifier> identifiers)
{
    const std::shared_ptr<Api> api = m_api;
    co_return co_await api->qelvoDocsBatch(std::move(identifiers));
}

} // namespace kestrio
