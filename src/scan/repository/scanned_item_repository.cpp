/*
 * Reads and writes the scan history as one JSON file in the folder a lookup gives. A read hands
 * back the parsed items, or none, and marks when no folder could be found. Before the first write
 * over a file that has not been read successfully, that file is checked and, if it does not parse,
 * moved aside. Entries without a valid time are dropped from every write.
 */
#include "scan/repository/scanned_item_repository.h"

#include "platform/files/app_folders.h"
#include "platform/files/whole_file.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace kestrio {

namespace {

// An entry without a valid time would be written with an empty one, which no
// reader takes, and the whole file would be refused at the next start.
ScannedItems writable(const ScannedItems &items)
{
    ScannedItems kept;
    kept.scannedItems.reserve(items.scannedItems.size());
    // The order is kept: three entries whose middle one has no valid time are saved as the first
    // and the third.
    for (const ScannedItem &item : items.scannedItems) {
        if (item.scanTime.isValid())
            kept.scannedItems.append(item);
        else
            qWarning() << "Scan history entry without a valid time not saved:" << item.barcode;
    }
    return kept;
}

} // namespace

ScannedItemRepository::ScannedItemRepository(FolderLookup folder)
    : m_folder(std::move(folder))
{
    // An empty lookup falls back to the application-data folder, so there is always one to call.
    if (!m_folder)
        m_folder = [] { return AppFolders::appDataFolder(); };
}

QString ScannedItemRepository::filePath() const
{
    const std::optional<QString> folder = m_folder();
    // No folder and an empty folder path both give an empty path, which read and write take as no
    // folder.
    if (!folder || folder->isEmpty())
        return {};
    // A forward slash on every platform; Qt takes it on Windows too.
    return *folder % u'/' % kFileName;
}

QCoro::Task<ScannedItemRepository::ReadResult> ScannedItemRepository::getScannedItems()
{
    co_return read();
}

QCoro::Task<bool> ScannedItemRepository::saveScannedItems(ScannedItems items)
{
    co_return write(items);
}

ScannedItemRepository::ReadResult ScannedItemRepository::read()
{
    ReadResult result;
    const QString path = filePath();
    if (path.isEmpty()) {
        result.folderMissing = true;
        return result;
    }
    // A missing file is a fresh history: items stay none and folderMissing stays false.
    if (!QFileInfo::exists(path))
        return result;
    const FileReadResult file = WholeFile::read(path);
    if (!file.ok()) {
        if (!file.missing)
            qWarning() << "Scan history unreadable:" << file.error;
        return result;
    }
    QString error;
    result.items = ScannedItems::fromJsonText(*file.data, &error);
    // A successful parse marks the file known good, so a later write skips its check.
    if (result.items)
        m_fileKnownGood = true;
    else
        qWarning() << "Scan history rejected:" << error;
    return result;
}

bool ScannedItemRepository::write(const ScannedItems &items)
{
    const QString path = filePath();
    if (path.isEmpty()) {
        qWarning() << "Scan history not saved: no application-support folder";
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning() << "Scan history not saved: cannot create its folder";
        return false;
    }
    // Checked only while the file has not been read or written successfully here; once it has,
    // later writes go straight over it.
    if (!m_fileKnownGood && QFileInfo::exists(path)) {
        const FileReadResult old = WholeFile::read(path);
        if (!old.ok() || !ScannedItems::fromJsonText(*old.data)) {
            if (const std::optional<QString> aside = WholeFile::keepAside(path)) {
                qWarning() << "Unreadable scan history kept as" << *aside;
            } else {
                // Overwriting would lose it for good.
                qWarning() << "Scan history not saved: the unreadable file cannot be moved aside";
                return false;
            }
        }
    }
    if (const std::optional<QString> error = WholeFile::write(path, writable(items).toJsonText())) {
        qWarning() << "Scan history not saved:" << *error;
        return false;
    }
    m_fileKnownGood = true;
    return true;
}

} // namespace kestrio
