#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// The outcome of a direct download: "no url" when the reference is no web
// address, the failure's text when the download failed, none on success.
struct DirectDownloadResult {
    bool success = false;
    std::optional<QString> message;

    friend bool operator==(const DirectDownloadResult &, const DirectDownloadResult &) = default;
};

} // namespace kestrio
