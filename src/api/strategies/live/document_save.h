#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace kestrio {

// Saves a document off the UI thread: its bytes are made (an answer decoded,
// say) and written to its file on a worker, so that neither the decoding nor
// the write and its flush to the disk hold up the window. The application
// waits for its workers before it ends, so a quit stops the save between its
// steps: the write is abandoned, an earlier file stays as it was, nothing
// half written is left, and the save fails, so that nothing opens the document.
class DocumentSave {
public:
    // Makes the document's bytes on the worker, none when there is no
    // document. It must own, or share immutably, what it reads.
    using Making = std::function<std::optional<QByteArray>()>;

    // None once the file holds the document whole (as DocumentFile::write
    // writes it), otherwise the failure's text.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> save(QString path, Making making);

    // For tests: runs on the worker once a save has opened its file, before
    // it writes to it, so that a test can hold the save there. An empty
    // function removes it.
    static void setWritingSeam(std::function<void()> seam);
};

} // namespace kestrio
