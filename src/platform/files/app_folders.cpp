/*
 * Resolves the per-user application-data folder, creating it when missing, and joins plain file
 * names onto it; appDataFile calls appDataFolder on every call, so asking for a file path also
 * makes sure its folder exists.
 */
#include "platform/files/app_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace kestrio {

std::optional<QString> AppFolders::appDataFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also returns true for a folder that already exists.
    if (path.isEmpty() || !QDir().mkpath(path))
        return std::nullopt;
    return path;
}

std::optional<QString> AppFolders::appDataFile(const QString &fileName)
{
    Q_ASSERT(!fileName.isEmpty() && !fileName.contains(u'/') && !fileName.contains(u'\\'));
    const std::optional<QString> folder = appDataFolder();
    if (!folder)
        return std::nullopt;
    return *folder % u'/' % fileName;
}

QString AppFolders::temporaryFolder()
{
    return QDir::tempPath();
}

} // namespace kestrio
