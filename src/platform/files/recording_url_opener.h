#pragma once

#include "platform/files/url_opener.h"

#include <QList>
#include <QStringList>

namespace kestrio {

// UrlOpener for tests: remembers what it was asked to open and answers with
// the same refusals as the real one; succeed(false) makes it fail like a
// desktop without a browser.
class RecordingUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override
    {
        if (!isWebUrl(url))
            return false;
        urls.append(url);
        return succeeds;
    }
    bool openFile(const QString &path) override
    {
        if (!isOpenableFile(path))
            return false;
        files.append(path);
        return succeeds;
    }

    QList<QUrl> urls;
    QStringList files;
    bool succeeds = true;
};

} // namespace kestrio
