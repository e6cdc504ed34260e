#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// The per-user folders the program writes to.
class AppFolders {
public:
    // QStandardPaths::AppDataLocation, created when missing; none when the
    // platform names no such folder or it cannot be created.
    [[nodiscard]] static std::optional<QString> appDataFolder();
    // A file directly inside the application-data folder; none as above.
    // fileName must be a plain name (see SafeFileName for outside input).
    [[nodiscard]] static std::optional<QString> appDataFile(const QString &fileName);
    [[nodiscard]] static QString temporaryFolder();
};

} // namespace kestrio
