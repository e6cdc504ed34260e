/*
 * Opens link addresses: launchUri passes only absolute web addresses to the UrlOpener it holds,
 * which is the desktop opener when none is given.
 */
#include "links/service/link_launcher.h"

#include "platform/files/desktop_url_opener.h"

#include <QDebug>

namespace kestrio {

LinkLauncher::LinkLauncher(std::shared_ptr<UrlOpener> opener)
    : m_opener(std::move(opener))
{
    if (!m_opener)
        m_opener = std::make_shared<DesktopUrlOpener>();
}

bool LinkLauncher::isOpenable(const QUrl &url)
{
    return !url.isRelative() && UrlOpener::isWebUrl(url);
}

bool LinkLauncher::launchUri(const QUrl &url) const
{
    if (!isOpenable(url)) {
        qWarning() << "Link not opened: only http and https addresses are";
        return false;
    }
    return m_opener->openUrl(url);
}

} // namespace kestrio
