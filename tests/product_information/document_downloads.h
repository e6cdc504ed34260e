#pragma once

#include "api/strategies/api_strategy.h"
#include "product_information/service/pdf_download_service.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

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

// The backend's answer that carries the document.
inline QByteArray backendDocumentAnswer(const QByteArray &document)
{
    return R"({"material":[{"data":")" + document.toBase64() + "\"}]}";
}

} // namespace kestrio::test
