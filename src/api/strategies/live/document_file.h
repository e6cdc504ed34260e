#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrio {

// Where downloaded documents go and how they are written. Names come from
// document references, that is from outside: they are reduced to one safe
// file name inside a private folder of the temporary folder.
class DocumentFile {
public:
    // <temporary folder>/kestrio-documents
    [[nodiscard]] static QString folder();
    // The reference's last path segment (the whole reference when it has
    // none or is no URL) with every character outside [A-Za-z0-9._-] and
    // every run of dots replaced by "_", a Windows device name (CON, NUL,
    // COM1, ...) prefixed with "_", then ".pdf" added unless it ends so
    // (case-sensitive).
    [[nodiscard]] static QString fileNameFor(const QString &reference);
    // The folder (created, owner-only) joined with fileNameFor(reference).
    [[nodiscard]] static QString localPathFor(const QString &reference);

    // Writes the bytes as the file's whole new content; a failure leaves an
    // earlier file untouched. Answers the failure's text, or none.
    [[nodiscard]] static std::optional<QString> write(const QString &path, const QByteArray &bytes);
};

} // namespace kestrio
