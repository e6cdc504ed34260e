/*
 * Reads, writes, sets aside and deletes whole files, giving failures back as text or in a
 * FileReadResult. Writes go through QSaveFile, so the old file stays until commit. keepAside
 * renames a file to a name stamped with the UTC time and then deletes the earlier kept copies of
 * that same file.
 */
#include "platform/files/whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kestrio {

FileReadResult WholeFile::read(const QString &path)
{
    FileReadResult result;
    QFile file(path);
    // Checking first lets callers tell a missing file, with missing set, from one that exists but
    // cannot be opened.
    if (!file.exists()) {
        result.missing = true;
        result.error = QStringLiteral("no such file");
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray data = file.readAll();
    // The device error after readAll decides whether the bytes are the whole file.
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.data = std::move(data);
    return result;
}

std::optional<QString> WholeFile::write(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // On a short write the error text is taken first, then the save is cancelled so the old file
    // stays untouched.
    if (file.write(data) != data.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> WholeFile::keepAside(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path % u".unreadable-" % stamp;
    // A copy kept earlier in the same second makes the loop try -2, -3 and so on until a name is
    // free.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path % u".unreadable-" % stamp % u'-' % QString::number(n);
    if (!QFile::rename(path, target))
        return std::nullopt;
    // A file that keeps failing would otherwise leave one more copy at every write.
    const QFileInfo kept(target);
    // For "notes.json" every "notes.json.unreadable-…" beside the new copy is deleted; a failed
    // delete is ignored.
    const QString prefix = QFileInfo(path).fileName() % u".unreadable-";
    const QStringList names = kept.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.startsWith(prefix) && name != kept.fileName())
            QFile::remove(kept.dir().filePath(name));
    }
    return target;
}

std::optional<QString> WholeFile::remove(const QString &path)
{
    QFile file(path);
    // A missing file counts as removed, so calling remove again still succeeds.
    if (!file.exists() || file.remove())
        return std::nullopt;
    return file.errorString();
}

} // namespace kestrio
