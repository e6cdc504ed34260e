#pragma once

#include "scan/model/scanned_items.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace kestrio {

// The scan history's file, "scanned_items.json" in the application-support
// folder. It belongs to the installation, not to a customer.
class ScannedItemRepository {
public:
    static constexpr QLatin1StringView kFileName{"scanned_items.json"};

    struct ReadResult {
        // None when there is no file or it cannot be used.
        std::optional<ScannedItems> items;
        // The application-support folder could not be determined.
        bool folderMissing = false;
    };

    // The folder's path, or none; by default the application-support folder.
    using FolderLookup = std::function<std::optional<QString>()>;

    explicit ScannedItemRepository(FolderLookup folder = {});
    virtual ~ScannedItemRepository() = default;

    virtual QCoro::Task<ReadResult> getScannedItems();
    // Replaces the whole file. A file that could not be read is first renamed
    // aside, so an unreadable history is never lost silently. A failed write
    // is only logged; the caller's history stays in memory.
    virtual QCoro::Task<bool> saveScannedItems(ScannedItems items);

    // Empty when the folder cannot be determined.
    [[nodiscard]] QString filePath() const;

private:
    // Reads are blocking: the file is read once per log-in and is small.
    ReadResult read();
    bool write(const ScannedItems &items);

    FolderLookup m_folder;
    // The file on disk was read or written by us; otherwise it is checked once
    // before the first write over it.
    bool m_fileKnownGood = false;
};

} // namespace kestrio
