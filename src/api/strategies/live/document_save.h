#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace kestrio {

// Saves a downloaded document off the UI thread: the answer is read and the
// document written to its file on a worker, so that neither the reading nor
// the write and its flush to the disk hold up the window. The application
// waits for its workers before it ends, so a quit stops the save between its
// steps: the write is abandoned, an earlier file stays as it was, nothing
// half written is left, and the save fails, so that nothing opens the document.
class DocumentSave {
public:
    // The document in an answer; none when the answer holds none.
    using Reading = std::optional<QByteArray> (*)(QByteArrayView answer);

    // Saves the document that reading finds in the answer, or the answer
    // itself when there is no reading. The answer is handed over: once the
    // caller holds no other copy, it is given back on the worker, which a
    // large one takes a while for. None once the file holds the document whole
    // (as DocumentFile::write writes it), otherwise the failure's text.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> save(QString path, QByteArray answer,
                                                                  Reading reading = nullptr);

    // For tests: runs on the worker once a save has opened its file, before
    // it writes to it, so that a test can hold the save there. An empty
    // function removes it.
    static void setWritingSeam(std::function<void()> seam);
};

} // namespace kestrio
