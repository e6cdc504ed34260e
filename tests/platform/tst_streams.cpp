/*
 * Tests three stream helpers. ReplaySubject keeps its latest value and hands it to a new
 * subscriber inside subscribe; later adds are delivered inside add. Broadcast delivers published
 * values in a later step, not inside publish, and only to subscribers still present at that point.
 * combineLatest subscribes to two subjects and calls back with both latest values once each has
 * one. A subscription ends when its context QObject is destroyed or its StreamSubscription handle
 * is cancelled; with a null context, only the handle ends it.
 */
#include "platform/streams/broadcast.h"
#include "platform/streams/combine_latest.h"
#include "platform/streams/replay_subject.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QtTest>

#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

class StreamsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void replaySubjectHandsTheLastValueToNewSubscribers();
    void replaySubjectWithoutValueWaits();
    void subscriptionEndsWithCancelOrContext();
    void subscriberCancellingDuringDeliveryIsSafe();
    void nestedAddKeepsOrder();
    void closedSubjectKeepsItsValueButDeliversNothing();
    void broadcastDeliversInALaterStep();
    void broadcastSkipsSubscribersGoneBeforeDelivery();
    void broadcastDropsPendingValuesWithTheStream();
    void combineLatestWaitsForBothAndFollowsEither();
    void combineLatestOfReplaySubjectsStartsAtOnce();
    void combineLatestCancelEndsBoth();
};

void StreamsTest::replaySubjectHandsTheLastValueToNewSubscribers()
{
    // The subject starts with an empty list, which add then replaces, so the new subscriber sees
    // only {"a"}.
    ReplaySubject<QStringList> subject(QStringList{});
    subject.add({u"a"_s});
    QObject context;
    QList<QStringList> seen;
    subject.subscribe(&context, [&](const QStringList &value) { seen.append(value); });
    QCOMPARE(seen, QList<QStringList>({{u"a"_s}})); // at once, inside subscribe
    subject.add({u"b"_s});
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last(), QStringList({u"b"_s}));
    QCOMPARE(subject.value(), std::optional<QStringList>(QStringList{u"b"_s}));
}

void StreamsTest::replaySubjectWithoutValueWaits()
{
    ReplaySubject<int> subject;
    QVERIFY(!subject.hasValue());
    int calls = 0;
    // A null context leaves the subscription open until it is cancelled or the subject goes away.
    subject.subscribe(nullptr, [&](const int &) { ++calls; });
    QCOMPARE(calls, 0);
    subject.add(1);
    QCOMPARE(calls, 1);
}

void StreamsTest::subscriptionEndsWithCancelOrContext()
{
    ReplaySubject<int> subject(0);
    auto context = std::make_unique<QObject>();
    QList<int> byContext;
    QList<int> byHandle;
    subject.subscribe(context.get(), [&](const int &v) { byContext.append(v); });
    StreamSubscription handle = subject.subscribe(nullptr, [&](const int &v) { byHandle.append(v); });
    QVERIFY(handle.isActive());
    subject.add(1);
    // Both subscriptions end after 1 has been delivered, so neither sees 2; both already saw the
    // initial 0 inside subscribe.
    context.reset();
    handle.cancel();
    QVERIFY(!handle.isActive());
    subject.add(2);
    QCOMPARE(byContext, QList<int>({0, 1}));
    QCOMPARE(byHandle, QList<int>({0, 1}));

    // A handle that outlives its stream cancels nothing and does not crash.
    StreamSubscription late;
    {
        ReplaySubject<int> shortLived;
        // shortLived is destroyed at the end of this block, before cancel runs on the handle.
        late = shortLived.subscribe(nullptr, [](const int &) {});
    }
    late.cancel();
}

void StreamsTest::subscriberCancellingDuringDeliveryIsSafe()
{
    ReplaySubject<int> subject;
    StreamSubscription second;
    QList<QString> calls;
    subject.subscribe(nullptr, [&](const int &) {
        calls.append(u"first"_s);
        // The first subscriber cancels the second while 1 is being delivered, so the second is
        // never called.
        second.cancel();
    });
    second = subject.subscribe(nullptr, [&](const int &) { calls.append(u"second"_s); });
    subject.add(1);
    QCOMPARE(calls, QStringList({u"first"_s}));
}

void StreamsTest::nestedAddKeepsOrder()
{
    ReplaySubject<int> subject;
    QList<int> late;
    subject.subscribe(nullptr, [&](const int &v) {
        if (v == 1)
            subject.add(2);
    });
    subject.subscribe(nullptr, [&](const int &v) { late.append(v); });
    // Adding 1 makes the first subscriber add 2 before the second subscriber has been handed 1.
    subject.add(1);
    // The second subscriber never sees the stale 1 after the newer 2.
    QCOMPARE(late, QList<int>({2}));
    QCOMPARE(*subject.value(), 2);
}

void StreamsTest::closedSubjectKeepsItsValueButDeliversNothing()
{
    ReplaySubject<int> subject(5);
    int calls = 0;
    subject.subscribe(nullptr, [&](const int &) { ++calls; });
    // After close, the value 5 stays but add(6) is ignored. A new subscribe returns an inactive
    // handle and replays nothing, so calls stays 1.
    subject.close();
    subject.add(6);
    QCOMPARE(calls, 1);
    QCOMPARE(*subject.value(), 5);
    QVERIFY(!subject.subscribe(nullptr, [&](const int &) { ++calls; }).isActive());
    QCOMPARE(calls, 1);
}

void StreamsTest::broadcastDeliversInALaterStep()
{
    Broadcast<QString> broadcast;
    QObject context;
    QStringList seen;
    broadcast.subscribe(&context, [&](const QString &v) { seen.append(v); });
    broadcast.publish(u"one"_s);
    broadcast.publish(u"two"_s);
    // Nothing arrives inside publish; QTRY_COMPARE spins the event loop until both values come, in
    // order.
    QVERIFY(seen.isEmpty());
    QTRY_COMPARE(seen, QStringList({u"one"_s, u"two"_s}));

    // A subscriber that arrives after publishing does not get the value.
    QStringList lateSeen;
    broadcast.publish(u"three"_s);
    // Subscribing after "three" was published but before its delivery still misses it.
    broadcast.subscribe(&context, [&](const QString &v) { lateSeen.append(v); });
    QTRY_COMPARE(seen.size(), 3);
    QVERIFY(lateSeen.isEmpty());
}

void StreamsTest::broadcastSkipsSubscribersGoneBeforeDelivery()
{
    Broadcast<int> broadcast;
    auto context = std::make_unique<QObject>();
    QObject stays;
    int gone = 0;
    int kept = 0;
    broadcast.subscribe(context.get(), [&](const int &) { ++gone; });
    auto handle = broadcast.subscribe(&stays, [&](const int &) { ++kept; });
    broadcast.publish(1);
    // The context is destroyed after publish but before delivery, so the first subscriber never
    // runs.
    context.reset();
    QTRY_COMPARE(kept, 1);
    handle.cancel();
    broadcast.publish(2);
    // Any pending delivery of 2 runs here; kept stays 1 because the handle was cancelled before
    // publishing.
    test::runQueued();
    QCOMPARE(gone, 0);
    QCOMPARE(kept, 1);
    QVERIFY(!broadcast.hasSubscribers());
}

void StreamsTest::broadcastDropsPendingValuesWithTheStream()
{
    int calls = 0;
    {
        Broadcast<int> broadcast;
        broadcast.subscribe(nullptr, [&](const int &) { ++calls; });
        broadcast.publish(1);
    }
    // The broadcast was destroyed with 1 still pending, so running queued work delivers nothing.
    test::runQueued();
    QCOMPARE(calls, 0);
}

void StreamsTest::combineLatestWaitsForBothAndFollowsEither()
{
    ReplaySubject<int> numbers;
    ReplaySubject<QString> names;
    QObject context;
    QStringList seen;
    combineLatest(numbers, names, &context,
                  [&](const int &n, const QString &s) { seen.append(s + QString::number(n)); });
    numbers.add(1);
    // Only numbers has a value so far; the callback waits for names. Then each add produces one
    // call: a1, a2, b2.
    QVERIFY(seen.isEmpty());
    names.add(u"a"_s);
    numbers.add(2);
    names.add(u"b"_s);
    QCOMPARE(seen, QStringList({u"a1"_s, u"a2"_s, u"b2"_s}));
}

void StreamsTest::combineLatestOfReplaySubjectsStartsAtOnce()
{
    ReplaySubject<QList<int>> items(QList<int>{});
    ReplaySubject<QList<int>> documents(QList<int>{});
    ReplaySubject<QList<int>> joined(QList<int>{});
    int calls = 0;
    combineLatest(items, documents, nullptr, [&](const QList<int> &a, const QList<int> &b) {
        ++calls;
        joined.add(a + b);
    });
    // Both inputs start with empty lists, so the callback runs once inside combineLatest; after
    // the adds, joined holds {1, 2} followed by {3}.
    QCOMPARE(calls, 1);
    items.add({1, 2});
    documents.add({3});
    QCOMPARE(*joined.value(), QList<int>({1, 2, 3}));
}

void StreamsTest::combineLatestCancelEndsBoth()
{
    ReplaySubject<int> a(1);
    ReplaySubject<int> b(2);
    int calls = 0;
    StreamSubscription both = combineLatest(a, b, nullptr, [&](const int &, const int &) { ++calls; });
    // Both subjects already have values, giving one call at once; after cancel, adds to either
    // subject call nothing.
    QCOMPARE(calls, 1);
    both.cancel();
    a.add(3);
    b.add(4);
    QCOMPARE(calls, 1);
}

KESTRIO_TEST_GUILESS_MAIN(StreamsTest)
#include "tst_streams.moc"
