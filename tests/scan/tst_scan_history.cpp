/*
 * Tests the scan history end to end: a ScannedItemsNotifier over a ScannedItemRepository that
 * writes JSON into a temporary folder, with product lookups answered by a fake repository of
 * delivered cylinders. History builds this setup with a clock fixed by its minute field. Its
 * load() and add() run the notifier's coroutines through launch and spin the event loop until they
 * end. The tests check the exact file written, how typed and scanned codes are matched and stored,
 * reordering on a rescan, codes that add nothing, clearing, missing and unreadable files, local
 * times skipped by a clock change, changes made before the file is read, and a history that
 * outlives a replaced product repository.
 */
#include "scan_fixture.h"

#include "platform/state/notifier.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "repo/provider/provider.h"
#include "repo/repositories/pending_update.h"
#include "scan/notifier/scanned_items_notifier.h"
#include "scan/provider/scan_provider.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace kestrio;
using namespace kestrio::test;

namespace {

const QString kFile = QStringLiteral("scanned_items.json");
const QString kHelium = QStringLiteral("54258781");
const QString kAcetylene = QStringLiteral("56914878");

QDateTime at(int minute)
{
    // Fixed seconds and milliseconds make the file show the full time format; at(7) gives
    // 14:07:09.042 on the fixed day.
    return QDateTime(QDate(2024, 3, 5), QTime(14, minute, 9, 42), Qt::LocalTime);
}

// A task with an answer goes to the shared launcher: declared here, beside the overload
// below, so that the calls in this namespace see both.
using kestrio::test::launch;

// Starts a task that answers nothing; its flag turns true once it ends.
std::shared_ptr<bool> launch(QCoro::Task<> task)
{
    // The wrapper awaits the task and then sets the flag; the flag is shared, so it outlives
    // whichever of the caller and the wrapper ends first.
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<> started, std::shared_ptr<bool> flag) -> QCoro::Task<> {
        co_await std::move(started);
        *flag = true;
    }(std::move(task), done);
    return done;
}

QStringList codes(const std::optional<ScannedItems> &items)
{
    QStringList result;
    // A history that is none gives an empty list, the same as an empty history.
    if (items) {
        for (const ScannedItem &item : items->scannedItems)
            result.append(item.barcode);
    }
    return result;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unopenable file reads as empty bytes, so a comparison with the expected content
    // fails instead of erroring.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // On failure QVERIFY returns from this helper only: the write is skipped, but the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A history file whose reading waits until the test lets it finish.
class HeldHistory : public ScannedItemRepository {
public:
    using ScannedItemRepository::ScannedItemRepository;
    PendingUpdate gate{0};

    // The read waits until the test finishes the gate, then reads the file as usual.
    QCoro::Task<ReadResult> getScannedItems() override
    {
        co_await gate.untilFinished();
        co_return co_await ScannedItemRepository::getScannedItems();
    }
};

// A history in its own folder over a repository of three cylinders: Helium
// (with barcode), Acetylene (with barcode), and one known only by its
// cylinder number; a fourth has left the customer's site.
struct History {
    QTemporaryDir dir;
    ScanRepoFixture products;
    std::shared_ptr<ScannedItemRepository> file = historyIn(dir.path());
    int minute = 0;
    std::unique_ptr<ScannedItemsNotifier> notifier;

    explicit History(std::shared_ptr<ScannedItemRepository> repository = nullptr)
    {
        // A repository handed in replaces the default before the notifier is built on file.
        if (repository)
            file = std::move(repository);
        // Five cylinders: two with barcodes, D740299 with neither barcode nor name, D740300 not in
        // stock, and D740301 with an empty barcode.
        products.load({cylinder(QStringLiteral("D740206"), kHelium),
                       cylinder(QStringLiteral("D740210"), kAcetylene, true, QStringLiteral("Acetylene")),
                       cylinder(QStringLiteral("D740299"), std::nullopt, true, QString()),
                       cylinder(QStringLiteral("D740300"), QStringLiteral("56930067"), false),
                       cylinder(QStringLiteral("D740301"), QString())});
        // The clock reads minute at each call, so setting minute before add() sets that entry's
        // scan time.
        notifier = std::make_unique<ScannedItemsNotifier>(file, products.repo, [this] { return at(minute); });
    }

    QString path() const { return dir.filePath(kFile); }

    void load()
    {
        const auto done = launch(notifier->loadScannedItems());
        // QTRY_VERIFY spins the event loop, up to its timeout, so the coroutine and its file work
        // can finish.
        QTRY_VERIFY(*done);
    }

    std::optional<ScannedItem> add(const QString &code, bool typed)
    {
        const auto answer = launch(notifier->addScannedItemForBarcodeIfNotLatest(code, typed));
        // Wrapped in a void lambda because QTRY_VERIFY returns on failure and this function
        // returns a value; after a timeout the answer below reads as none.
        [&] { QTRY_VERIFY(answer->has_value()); }();
        // The outer optional says whether the task ended; the inner one is the entry returned,
        // none when nothing was added.
        return answer->value_or(std::nullopt);
    }
};

} // namespace

class TestScanHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void fileHoldsTheExactJsonAfterAScan();
    void recordTextForms();
    void typedCylinderNumberStoresTheBarcode();
    void rescanMovesTheEntryToTheFront();
    void sameCodeTwiceInARowLooksNothingUp();
    void codesThatAddNothing_data();
    void codesThatAddNothing();
    void clearWritesAnEmptyHistory();
    void missingFileGivesTheEmptyHistory();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void timeSkippedByTheClockChangeKeepsTheHistory();
    void changesBeforeTheFileIsReadWaitForIt();
    void historySurvivesLogOutAndLogIn();
};

void TestScanHistory::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Local times are read in a zone with daylight-saving changes on every machine.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void TestScanHistory::fileHoldsTheExactJsonAfterAScan()
{
    History h;
    h.load();
    h.minute = 7;
    const std::optional<ScannedItem> entry = h.add(kHelium, false);
    QVERIFY(entry);
    // The product name comes from the fake repository's Helium cylinder, found by barcode; it was
    // scanned, so couldBeCylinderNumber is false.
    QCOMPARE(*entry, (ScannedItem{kHelium, false, at(7), QStringLiteral("Helium 4.6")}));
    // Field order, the key names and the millisecond time format are all pinned, so any change to
    // the written JSON fails here.
    QCOMPARE(readFile(h.path()),
             QByteArray(R"({"scannedItems":[{"barcode":"54258781","couldBeCylinderNumber":false,)"
                        R"("scanTime":"2024-03-05T14:07:09.042","productName":"Helium 4.6"}]})"));

    // Read back as it was written.
    const auto reread = historyIn(h.dir.path());
    const auto read = launch(reread->getScannedItems());
    QTRY_VERIFY(read->has_value());
    // A fresh repository on the same folder reads back exactly the notifier's state.
    QCOMPARE((*read)->items, h.notifier->state());
}

void TestScanHistory::recordTextForms()
{
    const ScannedItem item{kHelium, true, at(7), QStringLiteral("Helium 4.6")};
    QCOMPARE(item.toString(), QStringLiteral("ScannedItem(barcode: 54258781, couldBeCylinderNumber: true, "
                                             "scanTime: 2024-03-05 14:07:09.042, productName: Helium 4.6)"));
    QCOMPARE(ScannedItems{{item}}.toString(), u"ScannedItems(scannedItems: [" % item.toString() % u"])");
    // A copy hashes the same; the next line shows that the flag alone makes two items unequal.
    QCOMPARE(qHash(item), qHash(ScannedItem(item)));
    QVERIFY(!(item == ScannedItem{kHelium, false, at(7), QStringLiteral("Helium 4.6")}));
}

void TestScanHistory::typedCylinderNumberStoresTheBarcode()
{
    History h;
    h.load();
    h.minute = 1;
    // Typed D740206 matches a cylinder number, yet the entry stores that cylinder's barcode and
    // notes that the code could be a cylinder number.
    std::optional<ScannedItem> entry = h.add(QStringLiteral("D740206"), true);
    QVERIFY(entry);
    QCOMPARE(entry->barcode, kHelium);
    QVERIFY(entry->couldBeCylinderNumber);

    // A scanned (not typed) code only matches barcodes.
    QVERIFY(!h.add(QStringLiteral("D740210"), false));

    h.add(kAcetylene, false);
    // Typing the cylinder number again finds the same entry and moves it to the front, newly timed.
    h.minute = 3;
    entry = h.add(QStringLiteral("D740206"), true);
    QVERIFY(entry);
    // Helium moves ahead of Acetylene and is not listed twice.
    QCOMPARE(codes(h.notifier->state()), (QStringList{kHelium, kAcetylene}));
    QCOMPARE(h.notifier->state()->scannedItems.first().scanTime, at(3));

    // A product without a barcode is kept under its cylinder number.
    entry = h.add(QStringLiteral("D740299"), true);
    QVERIFY(entry);
    // With no barcode, the typed cylinder number becomes the stored code, and the empty product
    // name is kept.
    QCOMPARE(entry->barcode, QStringLiteral("D740299"));
    QCOMPARE(entry->productName, QString());
}

void TestScanHistory::rescanMovesTheEntryToTheFront()
{
    History h;
    h.load();
    h.add(kHelium, false);
    h.add(kAcetylene, false);
    h.minute = 9;
    // Helium is not the latest entry here (Acetylene is), so it is accepted and moved to the front
    // with the time at minute 9.
    QVERIFY(h.add(kHelium, false));
    QCOMPARE(codes(h.notifier->state()), (QStringList{kHelium, kAcetylene}));
    QCOMPARE(h.notifier->state()->scannedItems.first().scanTime, at(9));
    // The file matches the state, so the reorder was saved.
    QCOMPARE(ScannedItems::fromJsonText(readFile(h.path())), h.notifier->state());
}

void TestScanHistory::sameCodeTwiceInARowLooksNothingUp()
{
    History h;
    h.load();
    h.add(kHelium, false);
    const qsizetype calls = h.products.api->deliveryCalls.size();
    h.minute = 30;
    // The code equals the newest entry, so nothing is added, even though it was typed; the time
    // stays at minute 0 and no delivery request is made.
    QVERIFY(!h.add(kHelium, true));
    QCOMPARE(h.notifier->state()->scannedItems.size(), 1);
    QCOMPARE(h.notifier->state()->scannedItems.first().scanTime, at(0));
    QCOMPARE(h.products.api->deliveryCalls.size(), calls);
}

void TestScanHistory::codesThatAddNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("typed");
    QTest::newRow("unknown") << QStringLiteral("99999999") << true;
    QTest::newRow("delivered but not on site") << QStringLiteral("56930067") << true;
    QTest::newRow("three characters") << QStringLiteral("542") << true;
    QTest::newRow("empty barcode") << QStringLiteral("D740301") << true;
}

void TestScanHistory::codesThatAddNothing()
{
    QFETCH(QString, code);
    QFETCH(bool, typed);
    History h;
    h.load();
    h.add(kHelium, false);
    const QByteArray before = readFile(h.path());
    QVERIFY(!h.add(code, typed));
    QCOMPARE(codes(h.notifier->state()), QStringList{kHelium});
    // The file is left byte for byte as before, so a code that adds nothing also saves nothing.
    QCOMPARE(readFile(h.path()), before);
}

void TestScanHistory::clearWritesAnEmptyHistory()
{
    History h;
    h.load();
    h.add(kHelium, false);
    const auto done = launch(h.notifier->clearScannedItems());
    QTRY_VERIFY(*done);
    QCOMPARE(h.notifier->state(), std::optional<ScannedItems>(ScannedItems::empty()));
    QCOMPARE(readFile(h.path()), QByteArray(R"({"scannedItems":[]})"));
}

void TestScanHistory::missingFileGivesTheEmptyHistory()
{
    History h;
    // Before load() the state is none, which differs from an empty history.
    QCOMPARE(h.notifier->state(), std::nullopt);
    h.load();
    QCOMPARE(h.notifier->state(), std::optional<ScannedItems>(ScannedItems::empty()));
    // Loading an absent file does not create it.
    QVERIFY(!QFile::exists(h.path()));

    // Without an application-support folder the history stays none.
    ScanRepoFixture products;
    ScannedItemsNotifier lost(
        std::make_shared<ScannedItemRepository>([] { return std::optional<QString>(); }), products.repo);
    const auto done = launch(lost.loadScannedItems());
    QTRY_VERIFY(*done);
    // Loading ends without a history: the state stays none rather than empty.
    QCOMPARE(lost.state(), std::nullopt);
}

void TestScanHistory::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray entry =
        R"({"barcode":"56914878","couldBeCylinderNumber":false,"scanTime":"2024-03-05T14:07:09.042")";
    QTest::newRow("a JSON array") << QByteArray("[]");
    QTest::newRow("entry without productName") << QByteArray(R"({"scannedItems":[)" + entry + "}]}");
    QTest::newRow("scanTime not a date") << QByteArray(
        R"({"scannedItems":[{"barcode":"1","couldBeCylinderNumber":false,"scanTime":"yesterday","productName":""}]})");
    QTest::newRow("flag as text") << QByteArray(
        R"({"scannedItems":[{"barcode":"1","couldBeCylinderNumber":"false","scanTime":"2024-03-05T14:07:09.042","productName":""}]})");
    QTest::newRow("entries not objects") << QByteArray(R"({"scannedItems":["56914878"]})");
    QTest::newRow("cut off") << QByteArray(R"({"scannedItems":[)" + entry);
    QTest::newRow("not UTF-8") << QByteArray("\xff\xfe{}");
}

void TestScanHistory::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    History h;
    // Written before load(), so the notifier's first read finds it.
    writeFile(h.path(), content);
    h.load();
    // Each malformed content loads as an empty history rather than failing the load.
    QCOMPARE(h.notifier->state(), std::optional<ScannedItems>(ScannedItems::empty()));
    // Reading leaves the file as it is.
    QCOMPARE(readFile(h.path()), content);

    // The first save keeps the old content beside the file under a name that starts with the file
    // name and .unreadable-, then writes the new history.
    QVERIFY(h.add(kHelium, false));
    const QStringList aside =
        QDir(h.dir.path()).entryList({kFile + QStringLiteral(".unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(h.dir.filePath(aside.first())), content);
    QCOMPARE(codes(ScannedItems::fromJsonText(readFile(h.path()))), QStringList{kHelium});

    // Only the unreadable file is kept; later saves simply replace the new one.
    h.add(kAcetylene, false);
    QCOMPARE(QDir(h.dir.path()).entryList({kFile + QStringLiteral(".unreadable-*")}, QDir::Files).size(), 1);
}

// 02:30 on the last Sunday of March does not exist in Berlin; an entry of that time,
// written by hand or under another zone, must not cost the whole history.
void TestScanHistory::timeSkippedByTheClockChangeKeepsTheHistory()
{
    History h;
    // Newest first: a time after the clock change, the skipped 02:30, and one from the evening
    // before.
    writeFile(
        h.path(),
        R"({"scannedItems":[)"
        R"({"barcode":"56914878","couldBeCylinderNumber":false,"scanTime":"2026-03-29T04:00:00.000","productName":"Acetylene"},)"
        R"({"barcode":"D740299","couldBeCylinderNumber":true,"scanTime":"2026-03-29T02:30:00.000","productName":""},)"
        R"({"barcode":"56930067","couldBeCylinderNumber":false,"scanTime":"2026-03-28T23:00:00.000","productName":""}]})");
    h.load();
    // All three entries survive, in their order.
    QCOMPARE(codes(h.notifier->state()),
             (QStringList{kAcetylene, QStringLiteral("D740299"), QStringLiteral("56930067")}));
    const QDateTime skipped = h.notifier->state()->scannedItems.at(1).scanTime;
    QVERIFY(skipped.isValid());
    // The local 02:30 that does not exist is read as 01:30 UTC; the save below writes this instant
    // back as 03:30 local.
    QCOMPARE(skipped.toUTC(), QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC));

    // The next save writes a real time, and the next start reads every entry.
    QVERIFY(h.add(kHelium, false));
    const QByteArray saved = readFile(h.path());
    QVERIFY2(!saved.contains(R"("scanTime":"")"), saved.constData());
    // 01:30 UTC written as the local 03:30, a time that exists and reads back unchanged.
    QVERIFY(saved.contains(R"("scanTime":"2026-03-29T03:30:00.000")"));
    const auto reread = historyIn(h.dir.path());
    const auto read = launch(reread->getScannedItems());
    QTRY_VERIFY(read->has_value());
    QCOMPARE(codes((*read)->items),
             (QStringList{kHelium, kAcetylene, QStringLiteral("D740299"), QStringLiteral("56930067")}));
    QCOMPARE((*read)->items, h.notifier->state());

    // An entry without a time is left out rather than written with an empty one.
    ScannedItems withoutTime = *h.notifier->state();
    // An invalid QDateTime inserted second, saved directly through the repository rather than
    // through the notifier.
    withoutTime.scannedItems.insert(1,
                                    ScannedItem{QStringLiteral("12345678"), false, QDateTime(), QString()});
    const auto resaved = launch(h.file->saveScannedItems(withoutTime));
    QTRY_VERIFY(resaved->has_value());
    // The save still reports success, and reading back gives the notifier's state without the
    // inserted entry.
    QVERIFY(**resaved);
    const auto readAgain = launch(reread->getScannedItems());
    QTRY_VERIFY(readAgain->has_value());
    QCOMPARE((*readAgain)->items, h.notifier->state());
}

void TestScanHistory::changesBeforeTheFileIsReadWaitForIt()
{
    QTemporaryDir dir;
    // The file holds one Acetylene entry before either notifier exists.
    writeFile(
        dir.filePath(kFile),
        ScannedItems{{ScannedItem{kAcetylene, false, at(1), QStringLiteral("Acetylene")}}}.toJsonText());

    // An addition waits for the file, and the file's entries stay behind it.
    {
        auto held =
            std::make_shared<HeldHistory>([path = dir.path()] { return std::optional<QString>(path); });
        History h(held);
        const auto loaded = launch(h.notifier->loadScannedItems());
        const auto added = launch(h.notifier->addScannedItemForBarcodeIfNotLatest(kHelium, false));
        // Runs the queued work so that the load and the addition both start and reach the held
        // read before the checks.
        test::runQueued();
        // The addition has not answered and the state is still none, so it has not acted on a
        // history not yet read.
        QVERIFY(!added->has_value());
        QCOMPARE(h.notifier->state(), std::nullopt);
        held->gate.finish(true);
        QTRY_VERIFY(added->has_value() && *loaded);
        // Helium goes in front of the file's Acetylene entry, both in the state and on disk.
        QCOMPARE(codes(h.notifier->state()), (QStringList{kHelium, kAcetylene}));
        QCOMPARE(codes(ScannedItems::fromJsonText(readFile(dir.filePath(kFile)))),
                 (QStringList{kHelium, kAcetylene}));
    }
    // A clear waits too, so the file read afterwards cannot bring the entries back.
    {
        auto held =
            std::make_shared<HeldHistory>([path = dir.path()] { return std::optional<QString>(path); });
        History h(held);
        const auto loaded = launch(h.notifier->loadScannedItems());
        const auto cleared = launch(h.notifier->clearScannedItems());
        test::runQueued();
        // The clear must not finish while the read is held.
        QVERIFY(!*cleared);
        held->gate.finish(true);
        QTRY_VERIFY(*cleared && *loaded);
        QCOMPARE(h.notifier->state(), std::optional<ScannedItems>(ScannedItems::empty()));
        QCOMPARE(readFile(dir.filePath(kFile)), QByteArray(R"({"scannedItems":[]})"));
    }
}

void TestScanHistory::historySurvivesLogOutAndLogIn()
{
    QTemporaryDir dir;
    // Each log-in and log-out replaces the product repository; a counter stands for them here.
    const Provider<std::shared_ptr<Notifier<int>>> session(
        QStringLiteral("session"), [](ProviderRef &) { return std::make_shared<Notifier<int>>(0); });
    QList<std::shared_ptr<ScanRepoFixture>> repositories;
    ProviderContainer container;
    container.overrideWithValue(scannedItemRepositoryProvider, historyIn(dir.path()));
    // Watching session makes each change rebuild the product repository; repositories keeps every
    // fixture, because the provider returns only its repository.
    container.overrideWith(productRepositoryProvider, [&](ProviderRef &ref) {
        ref.watch(session);
        auto fixture = std::make_shared<ScanRepoFixture>();
        repositories.append(fixture);
        return fixture->repo;
    });

    QObject watcher;
    // Watched for the whole test, so the notifier provider has a listener through each session
    // change.
    container.watch(scannedItemsNotifierProvider, &watcher,
                    [](const std::shared_ptr<ScannedItemsNotifier> &) {});
    std::shared_ptr<ScannedItemsNotifier> first = container.read(scannedItemsNotifierProvider);
    QTRY_VERIFY(first->isLoaded());
    // The newest fixture holds the repository the notifier uses, so its deliveries answer the
    // Helium lookup.
    repositories.last()->load(
        {cylinder(QStringLiteral("D740206"), kHelium), cylinder(QStringLiteral("D740210"), kAcetylene)});
    const auto added = launch(first->addScannedItemForBarcodeIfNotLatest(kHelium, false));
    QTRY_VERIFY(added->has_value());
    QTRY_COMPARE(codes(first->state()), QStringList{kHelium});
    const std::optional<ScannedItems> before = first->state();

    for (int change = 1; change <= 2; ++change) {
        // A new session value rebuilds the product repository and with it the notifier; the test
        // then checks that the old notifier is disposed.
        container.read(session)->setState(change);
        const std::shared_ptr<ScannedItemsNotifier> next = container.read(scannedItemsNotifierProvider);
        QVERIFY(next != first);
        QVERIFY(first->isDisposed());
        QTRY_VERIFY(next->isLoaded());
        // The new notifier reads the saved file and comes back with the same history as before.
        QCOMPARE(next->state(), before);
        first = next;
    }
}

KESTRIO_TEST_GUILESS_MAIN(TestScanHistory)
#include "tst_scan_history.moc"
