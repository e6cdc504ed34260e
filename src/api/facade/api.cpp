/*
 * Forwards each backend operation to the ApiNotifier after reading the stored access identifier.
 * Each method copies what it needs into locals and awaits getDID. Outside demo mode, a call fails
 * with missingAuthData when the identifier is missing, and deliveries and barcode status also fail
 * without user data. In demo mode the call goes ahead with empty strings in place of what is
 * missing. request does neither step and forwards at once.
 */
#include "api/facade/api.h"

namespace kestrio {

// Every operation copies what it needs into its frame before the first
// co_await: the Api may be replaced (log-in, log-out) while a call runs.
// The arguments of a forwarded call are named locals, never temporaries made
// inside the co_await expression: GCC 12 loses the reference count of a
// conditional's temporary there and releases shared texts twice.

Api::Api(std::shared_ptr<ApiNotifier> notifier, std::optional<ApiUserData> userData,
         std::shared_ptr<AccessIdentifierSource> loginRepository)
    : m_notifier(std::move(notifier))
    , m_userData(std::move(userData))
    , m_loginRepository(std::move(loginRepository))
{
}

// In demo mode with no log-in this calls deliveries with an empty identifier, two nullopts and an
// empty vkorg.
QCoro::Task<DeliveryResult> Api::deliveries()
{
    const auto notifier = m_notifier;
    const auto userData = m_userData;
    const auto repository = m_loginRepository;
    const std::optional<QString> did = co_await repository->getDID();
    if (!notifier->demoMode() && (!did || !userData))
        co_return DeliveryResult::failure(ApiErrorType::missingAuthData);
    const QString identifier = did.value_or(QString());
    const QString vkorg = userData ? userData->vkorg : QString();
    co_return co_await notifier->deliveries(identifier, std::nullopt, std::nullopt, vkorg);
}

// The checks match deliveries; the notifier takes the identifier between fillingStatus and
// inUseStatus, unlike the Api's own argument order.
QCoro::Task<BarcodeStatusResult> Api::updateBarcodeStatus(QString barcode, int fillingStatus, int inUseStatus,
                                                          QString shipTo)
{
    const auto notifier = m_notifier;
    const auto userData = m_userData;
    const auto repository = m_loginRepository;
    const std::optional<QString> did = co_await repository->getDID();
    if (!notifier->demoMode() && (!did || !userData))
        co_return BarcodeStatusResult::failure(ApiErrorType::missingAuthData);
    const QString identifier = did.value_or(QString());
    const QString vkorg = userData ? userData->vkorg : QString();
    co_return co_await notifier->updateBarcodeStatus(std::move(barcode), fillingStatus, identifier,
                                                     inUseStatus, std::move(shipTo), vkorg);
}

// Documents need only the identifier; the user data is neither checked nor read.
QCoro::Task<QelvoDocsResult> Api::qelvoDocs(QString materialNumber, QString sgUnique)
{
    const auto notifier = m_notifier;
    const auto repository = m_loginRepository;
    const std::optional<QString> did = co_await repository->getDID();
    if (!notifier->demoMode() && !did)
        co_return QelvoDocsResult::failure(ApiErrorType::missingAuthData);
    const QString identifier = did.value_or(QString());
    co_return co_await notifier->qelvoDocs(std::move(materialNumber), std::move(sgUnique), identifier);
}

QCoro::Task<QelvoDocsBatchResult> Api::qelvoDocsBatch(QList<QelvoDocsIdentifier> identifiers)
{
    const auto notifier = m_notifier;
    const auto repository = m_loginRepository;
    const std::optional<QString> did = co_await repository->getDID();
    if (!notifier->demoMode() && !did)
        co_return QelvoDocsBatchResult::failure(ApiErrorType::missingAuthData);
    const QString identifier = did.value_or(QString());
    co_return co_await notifier->qelvoDocsBatch(identifier, std::move(identifiers));
}

// The download likewise checks only the identifier; file and localPath pass through as given.
QCoro::Task<PdfDownloadResult> Api::downloadPdf(QString file, QString localPath)
{
    const auto notifier = m_notifier;
    const auto repository = m_loginRepository;
    const std::optional<QString> did = co_await repository->getDID();
    if (!notifier->demoMode() && !did)
        co_return PdfDownloadResult::failure(ApiErrorType::missingAuthData);
    const QString identifier = did.value_or(QString());
    co_return co_await notifier->downloadPdf(identifier, std::move(file), std::move(localPath));
}

QCoro::Task<EOrderResult> Api::order(EOrder order)
{
    const auto notifier = m_notifier;
    const auto userData = m_userData;
    const auto repository = m_loginRepository;
    const std::optional<QString> did = co_await repository->getDID();
    // The sales organisation is not checked here: an order of a user without
    // one goes out with "".
    if (!notifier->demoMode() && !did)
        co_return EOrderResult::failure(ApiErrorType::missingAuthData);
    const QString identifier = did.value_or(QString());
    // The vkorg goes into a copy of the order; without user data it is an empty string even
    // outside demo mode.
    const EOrder completed = order.copyWith(userData ? userData->vkorg : QString());
    co_return co_await notifier->order(identifier, completed);
}

// Only the notifier is copied: there is no getDID and no demo check, so this call never fails here
// for missing log-in data.
QCoro::Task<RequestResult> Api::request(QString email, RequestRequest request)
{
    const auto notifier = m_notifier;
    co_return co_await notifier->request(std::move(email), std::move(request));
}

} // namespace kestrio
