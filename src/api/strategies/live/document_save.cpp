/*
 * Runs a document save on a worker thread and lets a quit abandon it partway. save() ties a shared
 * stop flag to the application's aboutToQuit signal and moves the answer into the worker. There,
 * saveOnWorker either writes the answer as the document or takes the base64 text from the
 * backend's JSON and decodes it a piece at a time while writing. Each save copies the test seam
 * when it starts, and the seam runs once, after the file is open.
 */
#include "api/strategies/live/document_save.h"

#include "api/strategies/live/document_answer.h"
#include "api/strategies/live/document_file.h"
#include "platform/async/on_worker_thread.h"
#include "platform/text/base64_pieces.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>
#include <new>
#include <utility>

namespace kestrio {

namespace {

// The lock lets setWritingSeam and currentSeam run on different threads; a save in progress keeps
// the copy it took and does not see later changes.
QMutex seamLock;
std::function<void()> writingSeam;

std::function<void()> currentSeam()
{
    const QMutexLocker locker(&seamLock);
    return writingSeam;
}

std::optional<DocumentSaveFailure> saveOnWorker(const QString &path, QByteArray answer,
                                                DocumentSave::Answer kind, const std::atomic_bool &stop,
                                                const std::function<void()> &seam)
{
    using FailureKind = DocumentSaveFailure::Kind;
    // Anything thrown out of a pool thread ends the program; here it makes
    // the save fail instead.
    try {
        if (stop)
            return DocumentSaveFailure{FailureKind::abandoned, QStringLiteral("the save was abandoned")};
        bool opened = false;
        // Only the first call, made once DocumentFile::write has opened the file, runs the seam;
        // every call then reports whether a quit has set stop.
        const auto carryOn = [&] {
            if (!std::exchange(opened, true) && seam)
                seam();
            return !stop;
        };
        if (kind == DocumentSave::Answer::document)
            return DocumentFile::write(path, answer, carryOn);
        // The answer is this worker's own copy, so unescaping the text in place changes no
        // caller's bytes.
        const std::optional<QByteArrayView> text = DocumentAnswer::base64Text(answer);
        if (!text)
            return DocumentSaveFailure{FailureKind::noDocument,
                                       QStringLiteral("the answer holds no document")};
        Base64Pieces pieces(*text);
        return DocumentFile::write(
            path, [&pieces] { return pieces.next(); }, carryOn);
    } catch (const std::bad_alloc &) {
        return DocumentSaveFailure{FailureKind::notWritten, QStringLiteral("out of memory")};
    } catch (...) {
        return DocumentSaveFailure{FailureKind::notWritten,
                                   QStringLiteral("the document could not be saved")};
    }
}

} // namespace

void DocumentSave::setWritingSeam(std::function<void()> seam)
{
    const QMutexLocker locker(&seamLock);
    writingSeam = std::move(seam);
}

QCoro::Task<std::optional<DocumentSaveFailure>> DocumentSave::save(QString path, QByteArray answer,
                                                                   Answer kind)
{
    // Shared because both the aboutToQuit handler and the worker's lambda hold the flag.
    const auto stop = std::make_shared<std::atomic_bool>(false);
    // Ends the watch with the save.
    QObject quitWatch;
    // Without an application instance nothing ever sets stop, so the save runs to its end.
    if (QCoreApplication *application = QCoreApplication::instance())
        QObject::connect(
            application, &QCoreApplication::aboutToQuit, &quitWatch, [stop] { *stop = true; },
            Qt::DirectConnection);
    QCoro::Task<std::optional<DocumentSaveFailure>> saving = onWorkerThread(
        [path = std::move(path), answer = std::move(answer), kind, stop, seam = currentSeam()]() mutable {
            // Taken out of the task, so that it goes with this worker's scope.
            return saveOnWorker(path, std::exchange(answer, QByteArray()), kind, *stop, seam);
        });
    // Awaiting here keeps quitWatch connected for the whole write, so a quit that comes mid-write
    // still reaches the worker.
    co_return co_await std::move(saving);
}

} // namespace kestrio
