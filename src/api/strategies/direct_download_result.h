#pragma once

#include "api/model/pdf_download_result.h"

#include <QString>

#include <optional>

namespace kestrio {

// The outcome of a direct download: "no url" when the reference is no web
// address, the failure's text when the download failed, none on success.
struct DirectDownloadResult {
    bool success = false;
    std::optional<QString> message;
    // The document came but its file could not be written.
    bool notWritten = false;

    // As a strategy answers it: the local path on success, errorType unknown otherwise.
    [[nodiscard]] PdfDownloadResult toPdfDownloadResult(const QString &localPath) const
    {
        if (success)
            return PdfDownloadResult::ok(localPath);
        return notWritten ? PdfDownloadResult::fileNotWritten()
                          : PdfDownloadResult::failure(ApiErrorType::unknown);
    }

    friend bool operator==(const DirectDownloadResult &, const DirectDownloadResult &) = default;
};

} // namespace kestrio
