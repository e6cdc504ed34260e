#pragma once

#include "api/strategies/live/document_save_failure.h"

#include <QByteArray>
#include <QByteArrayView>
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
    // A document is handed to the system this much at a time, and the write
    // stops, when asked to, between two such pieces; at most two of them are
    // on their way to the disk at once.
    static constexpr qsizetype kPieceBytes = qsizetype(8) * 1024 * 1024;
    // What has reached the disk is flushed from its cache this often while the
    // write goes on.
    static constexpr qsizetype kFlushBytes = qsizetype(128) * 1024 * 1024;

    // Hands out a document a piece at a time: the next piece (valid until the
    // next call), an empty view once all are out, none when the rest cannot be
    // read, so that there is no document.
    using Pieces = std::function<std::optional<QByteArrayView>()>;

    // <temporary folder>/kestrio-documents; none when the temporary folder is
    // not an absolute path (QDir::tempPath() is empty when TMPDIR names a
    // folder that does not exist), so that no document ever lands in the
    // folder the program was started from.
    [[nodiscard]] static std::optional<QString> folder();
    // The reference's last path segment (the whole reference when it has
    // none or is no URL) with every character outside [A-Za-z0-9._-] and
    // every run of dots replaced by "_", a Windows device name (CON, NUL,
    // COM1, ...) prefixed with "_", then ".pdf" added unless it ends so
    // (case-sensitive). Characters are judged by code point; a reference that
    // is not valid UTF-16 (a lone surrogate) gives none.
    [[nodiscard]] static std::optional<QString> fileNameFor(const QString &reference);
    // The folder (created, owner-only) joined with fileNameFor(reference);
    // none when there is no folder or no name, or the path would not lie
    // directly in the folder.
    [[nodiscard]] static std::optional<QString> localPathFor(const QString &reference);
    // Whether the path names a file directly inside the documents folder.
    [[nodiscard]] static bool isInFolder(const QString &path);

    // Writes the pieces as the file's whole new content; a failure leaves an
    // earlier file untouched and nothing of the new one. Only a whole PDF is
    // written: it begins with "%PDF-" and has "%%EOF" within its last 1024
    // bytes, where PDF readers look for it (an answer that broke off while it
    // was arriving, or a page of the server's, is none). What is written goes
    // on to the disk while the rest is written. carryOn, when given, is asked
    // once the file is open, between the pieces of the write and before it is
    // committed; once it answers false, the write is abandoned.
    [[nodiscard]] static std::optional<DocumentSaveFailure> write(const QString &path, const Pieces &pieces,
                                                                  const std::function<bool()> &carryOn = {});
    // The same for a document held whole.
    [[nodiscard]] static std::optional<DocumentSaveFailure>
    write(const QString &path, const QByteArray &bytes, const std::function<bool()> &carryOn = {});
};

} // namespace kestrio
