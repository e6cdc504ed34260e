#pragma once

#include "api/strategies/api_strategy.h"
#include "api/strategies/live/crm_request_sender.h"
#include "ostrel_api/api/default_api.h"

#include <QUrl>

#include <chrono>
#include <memory>

namespace kestrio {

class HttpClient;

// The strategy that talks to the real services: the ordering backend through
// the backend client, the CRM through the CRM request sender. Every failure
// becomes a result; nothing throws.
class LiveStrategy : public ApiStrategy {
public:
    static constexpr std::chrono::milliseconds defaultConnectTimeout{90000};
    static constexpr std::chrono::milliseconds defaultReceiveTimeout{60000};

    struct Options {
        // Must be https; plain http only on a loopback host and only where
        // allowLoopbackHttp says so (tests).
        QUrl backendBaseUrl;
        bool allowLoopbackHttp = false;
        std::chrono::milliseconds connectTimeout = defaultConnectTimeout;
        std::chrono::milliseconds receiveTimeout = defaultReceiveTimeout;
        // Where requests for a quote go, with the CRM access token.
        CrmRequestSender::Config crm;
    };

    explicit LiveStrategy(Options options);
    ~LiveStrategy() override;

    // Whether a base location may carry backend or CRM traffic.
    [[nodiscard]] static bool isAllowedBaseUrl(const QUrl &url, bool allowLoopbackHttp);

    QCoro::Task<LoginResult> login(QString customerNumber, QString email, QString password) override;
    QCoro::Task<DeliveryResult> deliveries(QString did, std::optional<QString> locale,
                                           std::optional<QString> shipTo, QString vkorg) override;
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString barcode, int fillingStatus, QString did,
                                                         int inUseStatus, QString shipTo,
                                                         QString vkorg) override;
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString materialNumber, QString sgUnique, QString did) override;
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QString did,
                                                     QList<QelvoDocsIdentifier> identifiers) override;
    QCoro::Task<PdfDownloadResult> downloadPdf(QString did, QString file, QString localPath) override;
    QCoro::Task<EOrderResult> order(QString did, EOrder order) override;
    QCoro::Task<RequestResult> request(QString email, RequestRequest request) override;

private:
    QCoro::Task<PdfDownloadResult> downloadThroughBackend(QString did, QString file, QString localPath);

    Options m_options;
    bool m_backendAllowed = false;
    std::shared_ptr<HttpClient> m_backendClient;
    ostrel_api::DefaultApi m_api;
    std::unique_ptr<CrmRequestSender> m_crm;
};

} // namespace kestrio
