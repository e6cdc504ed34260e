#pragma once

#include "api/strategies/api_strategy.h"
#include "api/strategies/live/live_strategy.h"
#include "product_information/service/pdf_download_service.h"
#include "support/fake_backend.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

namespace kestrio::test {

// The downloads of one of the program's strategies, as the facade hands them on.
class StrategyDownloads : public PdfDownloadService {
public:
    explicit StrategyDownloads(std::shared_ptr<ApiStrategy> strategy)
        : PdfDownloadService(nullptr)
        , m_strategy(std::move(strategy))
    {
    }

    QCoro::Task<PdfDownloadResult> downloadPdf(QString url, QString filePath) override
    {
        return m_strategy->downloadPdf(QStringLiteral("did"), std::move(url), std::move(filePath));
    }

private:
    std::shared_ptr<ApiStrategy> m_strategy;
};

// A whole PDF of about 200 KB.
inline QByteArray downloadedPdf()
{
    QByteArray pdf = "%PDF-1.7\n";
    for (int i = 0; pdf.size() < 200000; ++i)
        pdf += QByteArray::number(i) + " 0 obj << /Length 0 >> stream\nendstream endobj\n";
    return pdf + "trailer\n%%EOF\n";
}

// The backend serves downloadedPdf() at its address (sheetPath) and through
// its document download (any reference).
inline constexpr char sheetPath[] = "/files/sheet.pdf";

inline void serveDownloadedPdf(FakeBackend &backend)
{
    FakeBackend::Answer pdf = FakeBackend::Answer::json(downloadedPdf());
    pdf.contentType = "application/pdf";
    backend.setAnswer(QString::fromLatin1(sheetPath), pdf);
    backend.setAnswer(
        QString::fromLatin1(FakeBackend::documentPath),
        FakeBackend::Answer::json(R"({"material":[{"data":")" + downloadedPdf().toBase64() + "\"}]}"));
}

// The live strategy's options for the backend on the loopback address.
inline LiveStrategy::Options liveOptionsFor(const FakeBackend &backend)
{
    LiveStrategy::Options options;
    options.backendBaseUrl = backend.baseUrl();
    options.allowLoopbackHttp = true;
    options.connectTimeout = std::chrono::seconds(5);
    options.receiveTimeout = std::chrono::seconds(5);
    return options;
}

} // namespace kestrio::test
