/*
 * Checks that onWorkerThread runs its function on a thread other than the caller's, and that the
 * coroutine awaiting it resumes on the caller's thread with the function's move-only result. A
 * shared Run record carries the threads seen, the result and a done flag between the test, the
 * coroutine and the worker. Its semaphore holds the worker until a timer on the test thread
 * releases it.
 */
#include "platform/async/on_worker_thread.h"
#include "support/registered_test.h"

#include <QSemaphore>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace kestrio;

class TestOnWorkerThread : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void runsOffTheCallersThreadAndResumesOnIt();
};

namespace {

struct Run {
    QSemaphore release;
    QThread *workedOn = nullptr;
    QThread *resumedOn = nullptr;
    std::unique_ptr<int> result;
    bool done = false;
};

QCoro::Task<void> runOnce(std::shared_ptr<Run> run)
{
    QCoro::Task<std::unique_ptr<int>> work = onWorkerThread([run] {
        run->workedOn = QThread::currentThread();
        // Blocks the worker until the test thread's timer fires, so the result can only come back
        // while QTRY_VERIFY is processing events.
        run->release.acquire();
        return std::make_unique<int>(42);
    });
    std::unique_ptr<int> value = co_await std::move(work);
    run->resumedOn = QThread::currentThread();
    run->result = std::move(value);
    run->done = true;
}

} // namespace

// The work blocks until a timer of the calling thread lets it go: that only
// happens while the calling thread handles its events.
void TestOnWorkerThread::runsOffTheCallersThreadAndResumesOnIt()
{
    const auto run = std::make_shared<Run>();
    QTimer::singleShot(10, this, [run] { run->release.release(); });
    QCoro::Task<void> task = runOnce(run);
    QTRY_VERIFY(run->done);
    QVERIFY(run->workedOn != nullptr);
    QVERIFY(run->workedOn != QThread::currentThread());
    QCOMPARE(run->resumedOn, QThread::currentThread());
    QVERIFY(run->result);
    QCOMPARE(*run->result, 42);
}

KESTRIO_TEST_GUILESS_MAIN(TestOnWorkerThread)
#include "tst_on_worker_thread.moc"
