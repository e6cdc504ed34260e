#pragma once

#include "platform/files/file_read_result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrio {

// Files read and written whole. A write goes through QSaveFile: the old
// content stays until the new one is complete and flushed, then replaces it
// in one step.
class WholeFile {
public:
    [[nodiscard]] static FileReadResult read(const QString &path);
    // None on success, otherwise the error text. The folder must exist.
    [[nodiscard]] static std::optional<QString> write(const QString &path, const QByteArray &data);
    // Moves a file that could not be used out of the way before it would be
    // overwritten, so that it can still be looked at: "name.unreadable-<time>"
    // in the same folder, replacing the copy kept earlier. Gives the new path;
    // none when there is no such file or it cannot be renamed.
    [[nodiscard]] static std::optional<QString> keepAside(const QString &path);
    // None on success, also when there is no file.
    [[nodiscard]] static std::optional<QString> remove(const QString &path);
};

} // namespace kestrio
