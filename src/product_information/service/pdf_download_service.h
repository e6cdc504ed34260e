#pragma once

#include "api/model/pdf_download_result.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace kestrio {

class Api;

// Downloads a document (a web address directly, any other reference through
// the backend) into a file.
class PdfDownloadService {
public:
    explicit PdfDownloadService(std::shared_ptr<Api> api);
    virtual ~PdfDownloadService() = default;

    // Succeeds once the file has been written whole.
    virtual QCoro::Task<PdfDownloadResult> downloadPdf(QString url, QString filePath);

private:
    std::shared_ptr<Api> m_api;
};

} // namespace kestrio
