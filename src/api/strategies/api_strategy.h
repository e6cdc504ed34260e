#pragma once

#include "api/model/barcode_status_result.h"
#include "api/model/delivery_result.h"
#include "api/model/eorder.h"
#include "api/model/eorder_result.h"
#include "api/model/login_result.h"
#include "api/model/pdf_download_result.h"
#include "api/model/qelvo_docs_batch_result.h"
#include "api/model/qelvo_docs_identifier.h"
#include "api/model/qelvo_docs_result.h"
#include "api/model/request_request.h"
#include "api/model/request_result.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

// One way of answering the backend and CRM operations: the live services or
// the demonstration data. No operation throws; every failure is a result.
// Arguments are taken by value: they must outlive the caller's frame.
class ApiStrategy {
public:
    virtual ~ApiStrategy() = default;

    virtual QCoro::Task<LoginResult> login(QString customerNumber, QString email, QString password) = 0;
    virtual QCoro::Task<DeliveryResult> deliveries(QString did, std::optional<QString> locale,
                                                   std::optional<QString> shipTo, QString vkorg) = 0;
    // fillingStatus: 1 full, 0 empty; inUseStatus: 1 in use, 0 not.
    virtual QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString barcode, int fillingStatus,
                                                                 QString did, int inUseStatus, QString shipTo,
                                                                 QString vkorg) = 0;
    virtual QCoro::Task<QelvoDocsResult> qelvoDocs(QString materialNumber, QString sgUnique, QString did) = 0;
    virtual QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QString did,
                                                             QList<QelvoDocsIdentifier> identifiers) = 0;
    virtual QCoro::Task<PdfDownloadResult> downloadPdf(QString did, QString file, QString localPath) = 0;
    virtual QCoro::Task<EOrderResult> order(QString did, EOrder order) = 0;
    virtual QCoro::Task<RequestResult> request(QString email, RequestRequest request) = 0;
};

} // namespace kestrio
