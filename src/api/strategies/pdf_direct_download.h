#pragma once

#include "api/strategies/direct_download_result.h"

#include <QCoroTask>
#include <QString>

#include <chrono>

namespace kestrio {

// Fetches a document that is given as a web address straight from there.
class PdfDirectDownload {
public:
    static constexpr std::chrono::milliseconds connectTimeout{90000};
    static constexpr std::chrono::milliseconds receiveTimeout{5000};

    explicit PdfDirectDownload(QString file);

    [[nodiscard]] const QString &file() const { return m_file; }
    // Whether the reference names a web address at all; it picks the road
    // (straight fetch or the backend's document download).
    [[nodiscard]] bool isDirectDownloadUrl() const;

    // Only a well-formed http or https address with a host is fetched; any
    // other reference answers "no url". A 2xx answer with a non-empty body
    // replaces the file at localPath as a whole; a failure leaves it as it was.
    [[nodiscard]] QCoro::Task<DirectDownloadResult> downloadPdf(QString localPath) const;

private:
    QString m_file;
};

} // namespace kestrio
