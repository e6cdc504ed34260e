/*
 * Forwards a document download to the API facade; without a facade it returns an unknown failure
 * and calls nothing.
 */
#include "product_information/service/pdf_download_service.h"

#include "api/facade/api.h"

namespace kestrio {

PdfDownloadService::PdfDownloadService(std::shared_ptr<Api> api)
    : m_api(std::move(api))
{
}

QCoro::Task<PdfDownloadResult> PdfDownloadService::downloadPdf(QString url, QString filePath)
{
    const std::shared_ptr<Api> api = m_api;
    if (!api)
        co_return PdfDownloadResult::failure(ApiErrorType::unknown);
    co_return co_await api->downloadPdf(std::move(url), std::move(filePath));
}

} // namespace kestrio
