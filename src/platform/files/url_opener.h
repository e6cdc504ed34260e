#pragma once

#include <QString>
#include <QUrl>

namespace kestrio {

// Opens web pages in the default browser and files with their default
// program. Only http and https addresses with a host, and existing local
// files, are handed on; anything else is refused (false).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool openFile(const QString &path) = 0;

    // Whether openUrl would hand this address on.
    [[nodiscard]] static bool isWebUrl(const QUrl &url);
    // Whether openFile would hand this path on.
    [[nodiscard]] static bool isOpenableFile(const QString &path);
};

} // namespace kestrio
