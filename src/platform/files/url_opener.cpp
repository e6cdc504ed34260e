/*
 * Static checks that every UrlOpener applies before handing anything on, usable without an opener.
 */
#include "platform/files/url_opener.h"

#include <QFileInfo>

namespace kestrio {

bool UrlOpener::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool UrlOpener::isOpenableFile(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isFile();
}

} // namespace kestrio
