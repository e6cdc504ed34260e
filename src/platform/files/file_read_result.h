#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrio {

// A whole-file read: the bytes, or that the file is missing, or the error.
struct FileReadResult {
    std::optional<QByteArray> data;
    bool missing = false;
    QString error;

    [[nodiscard]] bool ok() const { return data.has_value(); }
};

} // namespace kestrio
