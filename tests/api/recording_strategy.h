/*
 * Test doubles for the API strategy. Each RecordingStrategy override appends its own name to
 * calls, keeps the arguments the tests check and answers success with empty data. Fixture builds
 * an ApiNotifier whose live and demonstration factories return two such recorders, so a test sees
 * which one a call reached and with what.
 */
#pragma once

#include "api/notifier/api_notifier.h"
#include "support/await_task.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>

// What the facade and provider tests share: a strategy that records what
// reaches it, and a notifier whose live and demonstration strategies are two
// such recorders.
namespace kestrio::test {

// Records what reaches the strategy; answers success for everything.
class RecordingStrategy : public ApiStrategy {
public:
    // Operation names in call order, spelt as kAllOperations in the facade test lists them.
    QStringList calls;
    QString lastDid;
    // Set only by deliveries and updateBarcodeStatus; an order's sales organisation is seen
    // through lastOrder.
    QString lastVkorg;
    std::optional<EOrder> lastOrder;
    // Sticky: it turns true once any deliveries call gets a locale or ship-to, and is never reset.
    bool sawLocaleOrShipTo = false;

    QCoro::Task<LoginResult> login(QString, QString, QString) override
    {
        calls << QStringLiteral("login");
        co_return LoginResult::ok(LoginData{});
    }
    QCoro::Task<DeliveryResult> deliveries(QString did, std::optional<QString> locale,
                                           std::optional<QString> shipTo, QString vkorg) override
    {
        calls << QStringLiteral("deliveries");
        lastDid = did;
        lastVkorg = vkorg;
        sawLocaleOrShipTo = sawLocaleOrShipTo || locale || shipTo;
        co_return DeliveryResult::ok(DeliveryData{});
    }
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString, int, QString did, int, QString,
                                                         QString vkorg) override
    {
        calls << QStringLiteral("updateBarcodeStatus");
        lastDid = did;
        lastVkorg = vkorg;
        co_return BarcodeStatusResult::ok(BarcodeStatusData{});
    }
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString, QString, QString did) override
    {
        calls << QStringLiteral("qelvoDocs");
        lastDid = did;
        co_return QelvoDocsResult::ok(QelvoDocsData{});
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QString did, QList<QelvoDocsIdentifier>) override
    {
        calls << QStringLiteral("qelvoDocsBatch");
        lastDid = did;
        co_return QelvoDocsBatchResult::ok({});
    }
    QCoro::Task<PdfDownloadResult> downloadPdf(QString did, QString, QString localPath) override
    {
        calls << QStringLiteral("downloadPdf");
        lastDid = did;
        // The local path asked for comes back as the downloaded file.
        co_return PdfDownloadResult::ok(localPath);
    }
    QCoro::Task<EOrderResult> order(QString did, EOrder order) override
    {
        calls << QStringLiteral("order");
        lastDid = did;
        lastOrder = order;
        co_return EOrderResult::ok(EOrderConfirmation{});
    }
    QCoro::Task<RequestResult> request(QString, RequestRequest) override
    {
        calls << QStringLiteral("request");
        co_return RequestResult::ok();
    }
};

// A notifier whose live strategy is `live` and whose demonstration strategy is `demo`.
struct Fixture {
    std::shared_ptr<RecordingStrategy> live = std::make_shared<RecordingStrategy>();
    std::shared_ptr<RecordingStrategy> demo = std::make_shared<RecordingStrategy>();
    // The factories capture this and read live and demo at each call. A Fixture must therefore not
    // be copied or moved, and swapping a recorder later changes what the notifier gets.
    std::shared_ptr<ApiNotifier> notifier =
        std::make_shared<ApiNotifier>([this] { return live; }, [this] { return demo; });
};

} // namespace kestrio::test
