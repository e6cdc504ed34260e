#pragma once

#include "api/facade/access_identifier_source.h"
#include "api/facade/api_user_data.h"
#include "api/notifier/api_notifier.h"

#include <memory>
#include <optional>

namespace kestrio {

// The facade of every backend and CRM operation but the log-in: it adds the
// stored access identifier and the user's sales organisation and refuses
// calls without them (outside demonstration mode) before they reach the
// active strategy.
class Api {
public:
    Api(std::shared_ptr<ApiNotifier> notifier, std::optional<ApiUserData> userData,
        std::shared_ptr<AccessIdentifierSource> loginRepository);

    [[nodiscard]] const std::optional<ApiUserData> &userData() const { return m_userData; }

    QCoro::Task<DeliveryResult> deliveries();
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString barcode, int fillingStatus, int inUseStatus,
                                                         QString shipTo);
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString materialNumber, QString sgUnique);
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QList<QelvoDocsIdentifier> identifiers);
    QCoro::Task<PdfDownloadResult> downloadPdf(QString file, QString localPath);
    // The order is sent with the user's sales organisation ("" when none).
    QCoro::Task<EOrderResult> order(EOrder order);
    // Forwarded without any check.
    QCoro::Task<RequestResult> request(QString email, RequestRequest request);

private:
    std::shared_ptr<ApiNotifier> m_notifier;
    std::optional<ApiUserData> m_userData;
    std::shared_ptr<AccessIdentifierSource> m_loginRepository;
};

} // namespace kestrio
