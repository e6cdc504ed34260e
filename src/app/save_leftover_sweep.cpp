/*
 * At start-up, removes save leftovers in two places: beside the three named files in the app data
 * folder, and in the documents folder, where they are matched by the shared document ending rather
 * than by name.
 */
#include "app/save_leftover_sweep.h"

#include "api/strategies/live/document_file.h"
#include "links/repository/file_link_data_source.h"
#include "login/repository/login_repository.h"
#include "platform/files/app_folders.h"
#include "platform/files/save_leftovers.h"
#include "scan/repository/scanned_item_repository.h"

namespace kestrio {

void SaveLeftoverSweep::run()
{
    // A folder that cannot be found is skipped without error, and the other sweep still runs.
    if (const std::optional<QString> folder = AppFolders::appDataFolder())
        SaveLeftovers::remove(*folder, {LoginRepository::sessionFileName, ScannedItemRepository::kFileName,
                                        FileLinkDataSource::kFileName});
    if (const std::optional<QString> documents = DocumentFile::folder())
        SaveLeftovers::removeEndingIn(*documents, DocumentFile::kEnding);
}

} // namespace kestrio
