/*
 * Keeps the last fetched links configuration in one JSON file. getLinks and saveLinks wrap the
 * blocking readLinks and writeLinks without suspending. Both sides refuse files over
 * kMaxFileBytes. Read failures give no collection and are logged, except for a missing file. A
 * write first keeps an existing unusable file aside and then replaces the file whole.
 */
#include "links/repository/file_link_data_source.h"

#include "platform/files/app_folders.h"
#include "platform/files/whole_file.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace kestrio {

FileLinkDataSource::FileLinkDataSource(QString folder)
    : m_folder(std::move(folder))
{
}

QString FileLinkDataSource::filePath() const
{
    // The application-support folder is looked up on every call. When it cannot be found, the path
    // is empty and both reads and writes give up.
    if (m_folder.isEmpty())
        return AppFolders::appDataFile(kFileName).value_or(QString());
    return m_folder % u'/' % kFileName;
}

QCoro::Task<LinkCollectionResponse> FileLinkDataSource::getLinks()
{
    std::optional<LinkCollection> collection = readLinks();
    co_return collection ? LinkCollectionResponse::ok(std::move(*collection))
                         : LinkCollectionResponse::failed();
}

QCoro::Task<> FileLinkDataSource::saveLinks(LinkCollection collection)
{
    writeLinks(collection);
    co_return;
}

std::optional<LinkCollection> FileLinkDataSource::readLinks() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // The size is checked before reading, so an oversized file is never loaded.
    if (info.size() > kMaxFileBytes) {
        qWarning() << "Links cache refused: larger than" << kMaxFileBytes << "bytes";
        return std::nullopt;
    }
    const FileReadResult read = WholeFile::read(path);
    if (!read.ok()) {
        // A file that vanished between the existence check and the read counts as absent and is
        // not logged.
        if (!read.missing)
            qWarning() << "Links cache unreadable:" << read.error;
        return std::nullopt;
    }
    // The bytes actually read are checked again, since the file can grow after the size check.
    if (read.data->size() > kMaxFileBytes)
        return std::nullopt;
    QString error;
    std::optional<LinkCollection> collection = LinkCollection::fromJsonText(*read.data, &error);
    if (!collection)
        qWarning() << "Links cache rejected:" << error;
    // A rejected document is logged with the parser's message and gives no collection, just like
    // an absent file.
    return collection;
}

bool FileLinkDataSource::writeLinks(const LinkCollection &collection) const
{
    const QString path = filePath();
    if (path.isEmpty()) {
        qWarning() << "Links cache not written: no application-support folder";
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning() << "Links cache not written: cannot create its folder";
        return false;
    }
    const QByteArray text = collection.toJsonText();
    // This is the same limit that readLinks applies, so a written file is never too large to be
    // read back.
    if (text.size() > kMaxFileBytes) {
        qWarning() << "Links cache not written: larger than" << kMaxFileBytes << "bytes";
        return false;
    }
    // A file we could not use stays for a look before it is replaced.
    if (QFileInfo::exists(path) && !readLinks())
        (void)WholeFile::keepAside(path);
    // The write's error, if any, is only logged. saveLinks ignores the returned bool.
    if (const std::optional<QString> error = WholeFile::write(path, text)) {
        qWarning() << "Links cache not written:" << *error;
        return false;
    }
    return true;
}

} // namespace kestrio
