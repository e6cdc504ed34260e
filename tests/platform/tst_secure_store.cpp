/*
 * Tests two secure stores behind one coroutine interface of read, write, remove and removeAll. One
 * is an in-memory store that can be told to fail; the other is a keychain store, tested only when
 * a D-Bus session bus and a Secret Service can be reached. Every call is driven to completion with
 * QCoro::waitFor, so each test runs straight through. Writes and removals return an optional error
 * that is empty on success, and reads return a result with ok(), an optional value and an optional
 * error.
 */
#include "platform/storage/keychain_secure_store.h"
#include "platform/storage/memory_secure_store.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QUuid>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

class SecureStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void memoryStoreKeepsAndRemoves();
    void memoryStoreFails_data();
    void memoryStoreFails();
    void memoryStoreDamagedUntilCleared();
    void keychainRoundTrip();
};

void SecureStoreTest::memoryStoreKeepsAndRemoves()
{
    MemorySecureStore store;
    // A key that was never written reads back equal to a default-constructed result.
    QCOMPARE(QCoro::waitFor(store.read(u"dIDKey"_s)), SecureStoreReadResult{});
    QVERIFY(!QCoro::waitFor(store.write(u"dIDKey"_s, u"one"_s)));
    // A second write to the same key replaces the first, so the read below gives "two".
    QVERIFY(!QCoro::waitFor(store.write(u"dIDKey"_s, u"two"_s)));
    QCOMPARE(QCoro::waitFor(store.read(u"dIDKey"_s)).value, std::optional<QString>(u"two"_s));
    QVERIFY(!QCoro::waitFor(store.remove(u"dIDKey"_s)));
    QVERIFY(!QCoro::waitFor(store.remove(u"dIDKey"_s))); // absent: still fine
    QCOMPARE(QCoro::waitFor(store.read(u"dIDKey"_s)), SecureStoreReadResult{});
    // setEntry seeds entries directly, without going through the coroutine calls, so removeAll has
    // something to clear.
    store.setEntry(u"a"_s, u"1"_s);
    store.setEntry(u"b"_s, u"2"_s);
    QVERIFY(!QCoro::waitFor(store.removeAll()));
    QVERIFY(store.entries().isEmpty());
}

void SecureStoreTest::memoryStoreFails_data()
{
    QTest::addColumn<MemorySecureStore::Failure>("failure");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("writeFails");
    // Each row names which calls the failure mode breaks; remove and removeAll count as writes, as
    // the checks below show.
    QTest::newRow("reads") << MemorySecureStore::Failure::reads << true << false;
    QTest::newRow("writes") << MemorySecureStore::Failure::writes << false << true;
    QTest::newRow("everything") << MemorySecureStore::Failure::everything << true << true;
}

void SecureStoreTest::memoryStoreFails()
{
    QFETCH(MemorySecureStore::Failure, failure);
    QFETCH(bool, readFails);
    QFETCH(bool, writeFails);
    MemorySecureStore store;
    store.setEntry(u"k"_s, u"v"_s);
    store.setFailure(failure);
    // Even though "k" exists, a failing read carries no value.
    const SecureStoreReadResult read = QCoro::waitFor(store.read(u"k"_s));
    QCOMPARE(!read.ok(), readFails);
    QCOMPARE(read.value.has_value(), !readFails);
    QCOMPARE(QCoro::waitFor(store.write(u"k"_s, u"w"_s)).has_value(), writeFails);
    QCOMPARE(QCoro::waitFor(store.remove(u"k"_s)).has_value(), writeFails);
    QCOMPARE(QCoro::waitFor(store.removeAll()).has_value(), writeFails);
}

void SecureStoreTest::memoryStoreDamagedUntilCleared()
{
    MemorySecureStore store;
    store.setEntry(u"dIDKey"_s, u"garbled"_s);
    // In this mode reads fail until removeAll runs; afterwards a read succeeds and finds no value,
    // because the entries are gone.
    store.setFailure(MemorySecureStore::Failure::readsUntilCleared);
    QVERIFY(!QCoro::waitFor(store.read(u"dIDKey"_s)).ok());
    QVERIFY(!QCoro::waitFor(store.read(u"dIDKey"_s)).ok());
    QVERIFY(!QCoro::waitFor(store.removeAll()));
    const SecureStoreReadResult after = QCoro::waitFor(store.read(u"dIDKey"_s));
    QVERIFY(after.ok());
    QVERIFY(!after.value);
    // Two failing reads and one succeeding read make 3; removeAll ran once.
    QCOMPARE(store.readCount(), 3);
    QCOMPARE(store.removeAllCount(), 1);
}

void SecureStoreTest::keychainRoundTrip()
{
    // Without a session bus address there is no D-Bus to reach, so the test is skipped rather than
    // failed.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No D-Bus session bus, so no Secret Service to test against");
    // A key of its own, so that a real user's entries are never touched.
    const QString key = u"kestrio-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecureStore store;

    // The first write doubles as a probe: a notAvailable error skips the test, while any other
    // error fails it.
    const std::optional<SecureStoreError> written = QCoro::waitFor(store.write(key, u"secret ü"_s));
    if (written && written->kind == SecureStoreError::Kind::notAvailable)
        QSKIP(qPrintable(u"No Secret Service reachable: "_s + written->message));
    QVERIFY2(!written, qPrintable(written ? written->message : QString()));

    const SecureStoreReadResult read = QCoro::waitFor(store.read(key));
    QVERIFY2(read.ok(), qPrintable(read.error ? read.error->message : QString()));
    // The non-ASCII "ü" checks that the text survives the round trip unchanged.
    QCOMPARE(read.value, std::optional<QString>(u"secret ü"_s));

    QVERIFY(!QCoro::waitFor(store.write(key, u"replaced"_s)));
    QCOMPARE(QCoro::waitFor(store.read(key)).value, std::optional<QString>(u"replaced"_s));

    QVERIFY(!QCoro::waitFor(store.remove(key)));
    const SecureStoreReadResult gone = QCoro::waitFor(store.read(key));
    QVERIFY(gone.ok());
    QVERIFY(!gone.value);
    // Removing a key that is already gone is not an error, as in the memory store.
    QVERIFY(!QCoro::waitFor(store.remove(key)));

    // removeAll reaches the keys this store wrote.
    QVERIFY(!QCoro::waitFor(store.write(key, u"again"_s)));
    QVERIFY(!QCoro::waitFor(store.removeAll()));
    QVERIFY(!QCoro::waitFor(store.read(key)).value);
}

KESTRIO_TEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_secure_store.moc"
