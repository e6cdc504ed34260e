#pragma once

#include "api/model/barcode_status_result.h"
#include "api/model/delivery_result.h"
#include "api/model/qelvo_docs_batch_result.h"
#include "api/model/qelvo_docs_identifier.h"
#include "api/model/qelvo_docs_result.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace kestrio {

// The four backend operations the repositories use, as the API facade offers
// them (access identifier and sales organisation added by the facade). Tests
// put a fake here whose answers they release.
//
// A call keeps alive whatever it needs until its answer is in, so its caller
// does not hold this object meanwhile: a repository that goes must not keep
// its backend, and the calls waiting on it, alive.
class RepositoryApi {
public:
    virtual ~RepositoryApi() = default;

    virtual QCoro::Task<DeliveryResult> deliveries() = 0;
    // fillingStatus: 1 full, 0 empty; inUseStatus: 1 in use, 0 not.
    virtual QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString barcode, int fillingStatus,
                                                                 int inUseStatus, QString shipTo) = 0;
    virtual QCoro::Task<QelvoDocsResult> qelvoDocs(QString materialNumber, QString sgUnique) = 0;
    virtual QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QList<QelvoDocsIdentifier> identifiers) = 0;
};

} // namespace kestrio
