#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace kestrio {

// Where downloaded documents go and how they are written. Names come from
// document references, that is from outside: they are reduced to one safe
// file name inside a private folder of the temporary folder.
class DocumentFile {
public:
    // Every document's file name ends so.
    static constexpr QLatin1StringView kEnding{".pdf"};

    // <temporary folder>/kestrio-documents
    [[nodiscard]] static QString folder();
    // The reference's last path segment (the whole reference when it has
    // none or is no URL) with every character outside [A-Za-z0-9._-] and
    // every run of dots replaced by "_", a Windows device name (CON, NUL,
    // COM1, ...) prefixed with "_", then ".pdf" added unless it ends so
    // (case-sensitive). Characters are judged by code point; a reference that
    // is not valid UTF-16 (a lone surrogate) gives none.
    [[nodiscard]] static std::optional<QString> fileNameFor(const QString &reference);
    // The folder (created, owner-only) joined with fileNameFor(reference);
    // none when there is no name or the path would not lie directly in the folder.
    [[nodiscard]] static std::optional<QString> localPathFor(const QString &reference);
    // Whether the path names a file directly inside the documents folder.
    [[nodiscard]] static bool isInFolder(const QString &path);

    // Whether the bytes are a whole PDF file: they begin with "%PDF-" and end with "%%EOF"
    // within their last 1024 bytes, where PDF readers look for it. An answer that broke off
    // while it was arriving, or a page of the server's, is not.
    [[nodiscard]] static bool isWholePdf(const QByteArray &bytes);

    // Writes the bytes as the file's whole new content; a failure leaves an
    // earlier file untouched. Only a whole PDF is written. carryOn, when given,
    // is asked once the file is open, between the pieces of the write and
    // before it is committed; once it answers false, the write is abandoned and
    // nothing of it is left. Answers the failure's text, or none.
    [[nodiscard]] static std::optional<QString> write(const QString &path, const QByteArray &bytes,
                                                      const std::function<bool()> &carryOn = {});
};

} // namespace kestrio
