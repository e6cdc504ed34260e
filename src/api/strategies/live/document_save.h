#pragma once

#include "api/strategies/live/document_save_failure.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace kestrio {

// Saves a downloaded document off the UI thread: the answer is read and the
// document written to its file on a worker, so that neither the reading nor
// the write and its flush to the disk hold up the window. The application
// waits for its workers before it ends, so a quit stops the save between its
// pieces: the write is abandoned, an earlier file stays as it was, nothing
// half written is left, and the save fails, so that nothing opens the document.
class DocumentSave {
public:
    // What the answer is.
    enum class Answer {
        // The document itself.
        document,
        // The backend's JSON answer with the document as base64 text.
        backend,
    };

    // Saves the document of the answer. The answer is handed over: once the
    // caller holds no other copy, it is read where it lies and given back on
    // the worker, which a large one takes a while for; a backend answer's text
    // is decoded a piece at a time as it is written, never whole. None once the
    // file holds the document whole (as DocumentFile::write writes it),
    // otherwise why not.
    [[nodiscard]] static QCoro::Task<std::optional<DocumentSaveFailure>> save(QString path, QByteArray answer,
                                                                              Answer kind);

    // For tests: runs on the worker once a save has opened its file, before
    // it writes to it, so that a test can hold the save there. An empty
    // function removes it.
    static void setWritingSeam(std::function<void()> seam);
};

} // namespace kestrio
