#pragma once

#include "platform/files/url_opener.h"

#include <QUrl>

#include <memory>

namespace kestrio {

// Opens a link address in the default browser. Only absolute http and https addresses
// with a host are ever opened; any other scheme (file:, custom schemes) is refused.
class LinkLauncher {
public:
    // Without an opener: the desktop's default browser.
    explicit LinkLauncher(std::shared_ptr<UrlOpener> opener = nullptr);

    [[nodiscard]] static bool isOpenable(const QUrl &url);

    // False when the address is refused or the platform could not open it.
    bool launchUri(const QUrl &url) const;

private:
    std::shared_ptr<UrlOpener> m_opener;
};

} // namespace kestrio
