#pragma once

#include "api/model/api_state.h"
#include "platform/state/notifier.h"

#include <functional>
#include <memory>

namespace kestrio {

// Holds the active strategy (live or demonstration) and forwards every
// operation to it. A call keeps the strategy it was handed to, so a switch of
// mode while it runs lets it complete there.
class ApiNotifier : public Notifier<ApiState> {
public:
    using StrategyFactory = std::function<std::shared_ptr<ApiStrategy>()>;

    // Starts live, with a strategy from makeLive.
    ApiNotifier(StrategyFactory makeLive, StrategyFactory makeDemo, QObject *parent = nullptr);

    [[nodiscard]] bool demoMode() const { return state().demoMode; }
    // A new demonstration strategy each time: the sample data start afresh.
    void enableDemoMode();
    // A new live strategy (new HTTP clients), also when already live.
    void disableDemoMode();

    QCoro::Task<LoginResult> login(QString customerNumber, QString email, QString password);
    // Locale and ship-to number are always handed on as none, whatever is given.
    QCoro::Task<DeliveryResult> deliveries(QString did, std::optional<QString> locale,
                                           std::optional<QString> shipTo, QString vkorg);
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString barcode, int fillingStatus, QString did,
                                                         int inUseStatus, QString shipTo, QString vkorg);
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString materialNumber, QString sgUnique, QString did);
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QString did, QList<QelvoDocsIdentifier> identifiers);
    QCoro::Task<PdfDownloadResult> downloadPdf(QString did, QString file, QString localPath);
    QCoro::Task<EOrderResult> order(QString did, EOrder order);
    QCoro::Task<RequestResult> request(QString email, RequestRequest request);

private:
    StrategyFactory m_makeLive;
    StrategyFactory m_makeDemo;
};

} // namespace kestrio
