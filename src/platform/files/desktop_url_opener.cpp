/*
 * Hands web addresses and existing absolute files to the desktop's default handlers, returning
 * false without calling Qt whenever the UrlOpener checks refuse them.
 */
#include "platform/files/desktop_url_opener.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace kestrio {

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    if (!isWebUrl(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::openFile(const QString &path)
{
    if (!isOpenableFile(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace kestrio
