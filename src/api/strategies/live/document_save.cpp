#include "api/strategies/live/document_save.h"

#include "api/strategies/live/document_file.h"
#include "platform/async/on_worker_thread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>
#include <new>
#include <utility>

namespace kestrio {

namespace {

QMutex seamLock;
std::function<void()> writingSeam;

std::function<void()> currentSeam()
{
    const QMutexLocker locker(&seamLock);
    return writingSeam;
}

} // namespace

void DocumentSave::setWritingSeam(std::function<void()> seam)
{
    const QMutexLocker locker(&seamLock);
    writingSeam = std::move(seam);
}

QCoro::Task<std::optional<QString>> DocumentSave::save(QString path, QByteArray answer, Reading reading)
{
    const auto stop = std::make_shared<std::atomic_bool>(false);
    // Ends the watch with the save.
    QObject quitWatch;
    if (QCoreApplication *application = QCoreApplication::instance())
        QObject::connect(
            application, &QCoreApplication::aboutToQuit, &quitWatch, [stop] { *stop = true; },
            Qt::DirectConnection);
    QCoro::Task<std::optional<QString>> saving =
        onWorkerThread([path = std::move(path), answer = std::move(answer), reading, stop,
                        seam = currentSeam()]() mutable -> std::optional<QString> {
            // Taken out of the task, so that it goes with this worker's scope.
            const QByteArray taken = std::exchange(answer, QByteArray());
            // Anything thrown out of a pool thread ends the program; here it
            // makes the save fail instead.
            try {
                if (*stop)
                    return QStringLiteral("the save was abandoned");
                const std::optional<QByteArray> document = reading ? reading(taken) : taken;
                if (!document)
                    return QStringLiteral("the answer holds no document");
                bool opened = false;
                return DocumentFile::write(path, *document, [&] {
                    if (!std::exchange(opened, true) && seam)
                        seam();
                    return !*stop;
                });
            } catch (const std::bad_alloc &) {
                return QStringLiteral("out of memory");
            } catch (...) {
                return QStringLiteral("the document could not be saved");
            }
        });
    co_return co_await std::move(saving);
}

} // namespace kestrio
