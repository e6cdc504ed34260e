/*
 * Keeps an ApiState that pairs the demonstration flag with the strategy built for it, and forwards
 * each backend or CRM call to that strategy. Mode switches never change the current strategy: they
 * call a stored factory and replace the whole state through setState, so flag and strategy always
 * change together and each new strategy starts without leftover data. Every forwarder is a
 * coroutine that takes its arguments by value and moves them into the strategy's call.
 */
#include "api/notifier/api_notifier.h"

namespace kestrio {

// The base is built from a call to the makeLive parameter before that parameter is moved into
// m_makeLive; base classes are initialised before members, so this holds whatever the order of
// this list.
ApiNotifier::ApiNotifier(StrategyFactory makeLive, StrategyFactory makeDemo, QObject *parent)
    : Notifier<ApiState>(ApiState{false, makeLive()}, parent)
    , m_makeLive(std::move(makeLive))
    , m_makeDemo(std::move(makeDemo))
{
}

void ApiNotifier::enableDemoMode()
{
    setState(ApiState{true, m_makeDemo()});
}

void ApiNotifier::disableDemoMode()
{
    setState(ApiState{false, m_makeLive()});
}

// Each forwarder holds its own reference to the strategy until the answer is in.

QCoro::Task<LoginResult> ApiNotifier::login(QString customerNumber, QString email, QString password)
{
    // The copy is taken before the first suspension; reading state().apiStrategy only after
    // resuming could yield a strategy from a later mode switch.
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->login(std::move(customerNumber), std::move(email), std::move(password));
}

QCoro::Task<DeliveryResult> ApiNotifier::deliveries(QString did, std::optional<QString> locale,
                                                    std::optional<QString> shipTo, QString vkorg)
{
    Q_UNUSED(locale)
    Q_UNUSED(shipTo)
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->deliveries(std::move(did), std::nullopt, std::nullopt, std::move(vkorg));
}

QCoro::Task<BarcodeStatusResult> ApiNotifier::updateBarcodeStatus(QString barcode, int fillingStatus,
                                                                  QString did, int inUseStatus,
                                                                  QString shipTo, QString vkorg)
{
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->updateBarcodeStatus(std::move(barcode), fillingStatus, std::move(did),
                                                     inUseStatus, std::move(shipTo), std::move(vkorg));
}

QCoro::Task<QelvoDocsResult> ApiNotifier::qelvoDocs(QString materialNumber, QString sgUnique, QString did)
{
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->qelvoDocs(std::move(materialNumber), std::move(sgUnique), std::move(did));
}

QCoro::Task<QelvoDocsBatchResult> ApiNotifier::qelvoDocsBatch(QString did,
                                                              QList<QelvoDocsIdentifier> identifiers)
{
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->qelvoDocsBatch(std::move(did), std::move(identifiers));
}

QCoro::Task<PdfDownloadResult> ApiNotifier::downloadPdf(QString did, QString file, QString localPath)
{
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->downloadPdf(std::move(did), std::move(file), std::move(localPath));
}

QCoro::Task<EOrderResult> ApiNotifier::order(QString did, EOrder order)
{
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->order(std::move(did), std::move(order));
}

QCoro::Task<RequestResult> ApiNotifier::request(QString email, RequestRequest request)
{
    const std::shared_ptr<ApiStrategy> strategy = state().apiStrategy;
    co_return co_await strategy->request(std::move(email), std::move(request));
}

} // namespace kestrio
