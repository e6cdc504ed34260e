#pragma once

#include "api/model/api_result.h"

#include <QString>

#include <optional>
#include <utility>

namespace kestrio {

// On success the data is the local path of the written file. A document that
// arrived but could not be written to that file (a full disk, a folder that
// cannot be written to) fails with notWritten set: the user is told that it
// cannot be opened, not that the connection failed.
struct PdfDownloadResult : ApiResult<QString> {
    bool notWritten = false;

    [[nodiscard]] static PdfDownloadResult ok(QString path) { return {ApiResult::ok(std::move(path))}; }
    [[nodiscard]] static PdfDownloadResult failure(ApiErrorType type,
                                                   std::optional<QString> message = std::nullopt)
    {
        return {ApiResult::failure(type, std::move(message))};
    }
    // errorType unknown, as for any other failed download.
    [[nodiscard]] static PdfDownloadResult fileNotWritten()
    {
        return {ApiResult::failure(ApiErrorType::unknown), true};
    }

    friend bool operator==(const PdfDownloadResult &, const PdfDownloadResult &) = default;
};

} // namespace kestrio
