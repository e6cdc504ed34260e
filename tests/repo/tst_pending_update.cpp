/*
 * Tests PendingUpdate, which waiters await with untilFinished and which ends through finish,
 * abandon or destruction. awaitIn starts a coroutine that awaits the update and writes the result
 * into a shared slot, so the test can see whether each waiter has resumed and with what. The tests
 * check that waiters resume only from queued work and only once, that the result is true only for
 * finish(true), and that a waiter arriving after the end gets the result at once.
 */
#include "repo/repositories/pending_update.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QCoroTask>
#include <QTest>

#include <memory>
#include <optional>

using namespace kestrio;

namespace {

// Awaits the update without being awaited itself; the slot holds what the wait ended with.
std::shared_ptr<std::optional<bool>> awaitIn(PendingUpdate &update)
{
    auto slot = std::make_shared<std::optional<bool>>();
    // The coroutine runs up to its first suspension straight away; the slot is shared so it
    // outlives the discarded task.
    [](PendingUpdate &waitedFor, std::shared_ptr<std::optional<bool>> result) -> QCoro::Task<void> {
        const bool ok = co_await waitedFor.untilFinished();
        *result = ok;
    }(update, slot);
    return slot;
}

enum class Ending { finishedOk, finishedFailed, abandoned, destroyed };

} // namespace

class TestPendingUpdate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWaiterResumesOnceLater_data();
    void everyWaiterResumesOnceLater();
    void aWaiterAfterTheEndGetsTheResultAtOnce();
};

void TestPendingUpdate::everyWaiterResumesOnceLater_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("result");
    QTest::newRow("finished") << Ending::finishedOk << true;
    QTest::newRow("failed") << Ending::finishedFailed << false;
    QTest::newRow("abandoned") << Ending::abandoned << false;
    QTest::newRow("destroyed unfinished") << Ending::destroyed << false;
}

void TestPendingUpdate::everyWaiterResumesOnceLater()
{
    QFETCH(Ending, ending);
    QFETCH(bool, result);
    auto update = std::make_unique<PendingUpdate>(7);
    const auto first = awaitIn(*update);
    const auto second = awaitIn(*update);
    // Both waiters are suspended before the update ends.
    test::runQueued();
    QVERIFY(!first->has_value());

    switch (ending) {
    case Ending::finishedOk:
    case Ending::finishedFailed:
        update->finish(ending == Ending::finishedOk);
        break;
    case Ending::abandoned:
        update->abandon();
        break;
    case Ending::destroyed:
        update.reset();
        break;
    }
    // Never inside the call that ends the wait: the waiter may own the caller.
    QVERIFY(!first->has_value());
    // The waiters resume only once the queued work runs.
    test::runQueued();
    QCOMPARE(*first, std::optional<bool>(result));
    QCOMPARE(*second, std::optional<bool>(result));
    // Only an update that still exists can be ended a second time.
    if (update) {
        // Ending again resumes nobody twice.
        update->finish(!result);
        test::runQueued();
        QCOMPARE(*first, std::optional<bool>(result));
    }
}

void TestPendingUpdate::aWaiterAfterTheEndGetsTheResultAtOnce()
{
    PendingUpdate update(1);
    update.finish(true);
    // The update has already finished, so the await completes inside awaitIn without runQueued.
    const auto late = awaitIn(update);
    QCOMPARE(*late, std::optional<bool>(true));
}

KESTRIO_TEST_GUILESS_MAIN(TestPendingUpdate)
#include "tst_pending_update.moc"
