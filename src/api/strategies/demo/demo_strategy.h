#pragma once

#include "api/strategies/api_strategy.h"
#include "api/strategies/demo/demo_sample_records.h"

#include <QList>
#include <QString>

#include <chrono>

namespace kestrio {

// The strategy of demonstration mode: answers every operation from built-in
// sample data. Only a document given as a web address is fetched from there.
class DemoStrategy : public ApiStrategy {
public:
    // A configured demonstration log-in, as far as the sample users need it.
    struct DemoLogin {
        QString email;
        QString customerNumber;
    };

    using ExampleDocuments = demo_sample::ExampleDocuments;

    static constexpr std::chrono::milliseconds defaultAnswerDelay{2000};

    DemoStrategy(DemoLogin first, DemoLogin second,
                 std::chrono::milliseconds answerDelay = defaultAnswerDelay, ExampleDocuments documents = {});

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
    void initData(const DemoLogin &first, const DemoLogin &second, const ExampleDocuments &documents);

    std::chrono::milliseconds m_answerDelay;
    // The only sample data that change: status changes stay until the
    // strategy is replaced.
    QList<demo_sample::FakeDelivery> m_deliveries;
    QList<demo_sample::FakeUser> m_users;
    QList<demo_sample::FakeQelvoDocs> m_docs;
};

} // namespace kestrio
