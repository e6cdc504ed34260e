#pragma once

#include <QString>

namespace kestrio {

// Turns a name from outside input (a document reference, a URL segment) into
// one plain file name that stays inside the folder it is joined to: only the
// last path segment is kept, characters that are special to Windows or Unix
// file systems become "_", leading dots and trailing dots and spaces go,
// device names (CON, NUL, COM1, ...) get a "_" in front, and the length is
// limited. An empty result becomes fallback.
class SafeFileName {
public:
    static constexpr int maxLength = 120;

    [[nodiscard]] static QString from(QStringView name, const QString &fallback = QStringLiteral("file"));
};

} // namespace kestrio
