#pragma once

#include <QString>

namespace kestrio {

// Why a document was not saved. The user is told a download failed only
// when no document came; a document that came but could not be written is one
// that cannot be opened.
struct DocumentSaveFailure {
    enum class Kind {
        // The answer holds no whole document.
        noDocument,
        // The file could not be created or written: a full disk, a folder
        // that cannot be written to.
        notWritten,
        // The program is quitting.
        abandoned,
    };

    Kind kind = Kind::noDocument;
    QString text;

    friend bool operator==(const DocumentSaveFailure &, const DocumentSaveFailure &) = default;
};

} // namespace kestrio
