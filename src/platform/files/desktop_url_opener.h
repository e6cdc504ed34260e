#pragma once

#include "platform/files/url_opener.h"

namespace kestrio {

// UrlOpener through QDesktopServices (needs a QGuiApplication).
class DesktopUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override;
    bool openFile(const QString &path) override;
};

} // namespace kestrio
