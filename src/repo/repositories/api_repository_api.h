/*
 * Adapts the API facade to the RepositoryApi interface the repositories call; it holds one shared
 * facade, and each override forwards to the facade method of the same name.
 */
#pragma once

#include "api/facade/api.h"
#include "repo/repositories/repository_api.h"

#include <memory>

namespace kestrio {

// The repositories' backend operations on the API facade.
class ApiRepositoryApi : public RepositoryApi {
public:
    explicit ApiRepositoryApi(std::shared_ptr<Api> api)
        : m_api(std::move(api))
    {
    }

    QCoro::Task<DeliveryResult> deliveries() override;
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString barcode, int fillingStatus, int inUseStatus,
                                                         QString shipTo) override;
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString materialNumber, QString sgUnique) override;
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QList<QelvoDocsIdentifier> identifiers) override;

private:
    // Shared ownership lets each call keep the facade alive on its own.
    std::shared_ptr<Api> m_api;
};

} // namespace kestrio
