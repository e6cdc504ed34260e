/*
 * Tests DocumentsRepository, which keeps a cache of product documentation fetched through
 * RepositoryApi. The Fixture gives it a FakeRepositoryApi and a clock that the test advances by
 * hand, so every backend answer and every age check is under test control. setRequests leads to
 * batch calls for missing or stale products, and documentationChanged announces a filled cache.
 * getByMaterialNumberAndSG_UNIQUE fetches a single product and falls back to the cache or to a
 * running batch. Tests release held calls, then wait with QTRY or runQueued for the queued work to
 * run.
 */
#include "fake_repository_api.h"

#include "repo/repositories/documents_repository.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "support/run_queued.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;
using namespace kestrio::test;

namespace {

constexpr qint64 secondInMs = 1000;

// Builds count requests numbered from 'from'. Material numbers are padded to four digits (7 gives
// M0007); odd indices get SGn, and even indices get an empty special-gas identifier.
QList<DocumentationRequest> requests(int count, int from = 0)
{
    QList<DocumentationRequest> list;
    for (int i = from; i < from + count; ++i)
        list.append(DocumentationRequest{QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0')),
                                         i % 2 ? QStringLiteral("SG%1").arg(i) : QString()});
    return list;
}

// A batch entry for request that carries only a safety data sheet reference.
QelvoDocsDataWithIdentifier answer(const DocumentationRequest &request, const QString &sds)
{
    return QelvoDocsDataWithIdentifier{{request.materialNumber, request.sgUnique},
                                       sdsDocs(QStringLiteral("SDS"), sds)};
}

// The safety-data-sheet references the cache holds for a product, in cache order.
QStringList cachedSdsUrls(const DocumentsRepository &repo, const QString &materialNumber)
{
    QStringList urls;
    // Walks the cache in its own order, so when a product has several entries the result shows
    // which one comes first.
    for (const auto &entry : repo.cache()) {
        if (entry->materialNumber == materialNumber)
            urls << entry->safetyDataSheetUrl.value_or(QString());
    }
    return urls;
}

using kestrio::test::launch;

} // namespace

class TestDocumentsRepository : public QObject {
    Q_OBJECT

private:
    struct Fixture {
        // Start time in milliseconds; tests move it forward to age the cache entries.
        qint64 now = 1'000'000 * secondInMs;
        std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
        std::unique_ptr<DocumentsRepository> repo;

        // The default retry delay is long enough that no retry fires during most tests;
        // failedBatchWaitsForTheRetry passes a short one.
        explicit Fixture(std::chrono::milliseconds retryDelay = std::chrono::milliseconds(65000))
        {
            auto timing = RepositoryTiming::documents();
            // The repository reads time only through this lambda, so changing now changes every
            // age it computes.
            timing.now = [this] { return now; };
            timing.retryDelay = retryDelay;
            repo = std::make_unique<DocumentsRepository>(api, timing);
        }
    };

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void firstBatchFillsAnswersThenPlaceholders();
    void newProductsWaitForTheRefreshAge();
    void staleEntriesAreRefreshedInOneBatch();
    void failedBatchWaitsForTheRetry();
    void singleLookUp_data();
    void singleLookUp();
    void singleLookUpKeepsATooOldEntryAhead();
    void singleLookUpFallsBackToTheCacheOnFailure();
    void disposeDropsTheRunningBatch();
    void lookUpEndsWhenTheRepositoryGoes();
};

// One batch asks for all 40 requests. The published cache puts the 30 answers first, in the
// backend's order, then a placeholder for each unlisted request in request order, all dated now.
void TestDocumentsRepository::firstBatchFillsAnswersThenPlaceholders()
{
    Fixture f;
    QSignalSpy published(f.repo.get(), &DocumentsRepository::documentationChanged);
    const auto wanted = requests(40);
    f.repo->setRequests(wanted);
    // QTRY is needed because the batch starts from queued work, not inside setRequests.
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    QCOMPARE(f.api->batchCalls.first().identifiers.size(), 40);
    // An odd index carries its special-gas identifier; an even one sends an empty string.
    QCOMPARE(f.api->batchCalls.first().identifiers.at(1), (QelvoDocsIdentifier{u"M0001"_s, u"SG1"_s}));
    QCOMPARE(f.api->batchCalls.first().identifiers.at(2), (QelvoDocsIdentifier{u"M0002"_s, u""_s}));

    // The backend lists 30 of them, in an order of its own.
    QList<QelvoDocsDataWithIdentifier> listed;
    for (int i = 29; i >= 0; --i)
        listed.append(answer(wanted.at(i), QStringLiteral("sds-%1").arg(i)));
    f.api->answerBatch(QelvoDocsBatchResult::ok(listed));
    QTRY_COMPARE(published.size(), 1);
    const ProductDocumentationList cache = f.repo->documentation();
    QCOMPARE(cache.size(), 40);
    QCOMPARE(cache.at(0)->materialNumber, QStringLiteral("M0029"));
    QCOMPARE(cache.at(0)->safetyDataSheetUrl, std::optional<QString>(u"sds-29"_s));
    QCOMPARE(cache.at(29)->materialNumber, QStringLiteral("M0000"));
    QCOMPARE(cache.at(30)->materialNumber, QStringLiteral("M0030"));
    // A placeholder has no reference but keeps the request's identifiers and the batch date.
    QCOMPARE(cache.at(30)->safetyDataSheetUrl, std::nullopt);
    QCOMPARE(cache.at(31)->SG_UNIQUE, QStringLiteral("SG31"));
    QCOMPARE(cache.at(39)->date, f.now);
    QCOMPARE(f.repo->dataDate(), std::optional<qint64>(f.now));
}

// Trace: the first batch runs at t. At t+600 s and t+2700 s a new product starts no batch; at
// t+2701 s it does. A new product therefore waits until the last batch is more than 2700 s old.
void TestDocumentsRepository::newProductsWaitForTheRefreshAge()
{
    Fixture f;
    f.repo->setRequests(requests(2));
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    f.api->answerBatch(QelvoDocsBatchResult::ok({answer(requests(2).at(0), u"a"_s)}));
    QTRY_COMPARE(f.repo->cache().size(), 2);

    f.now += 600 * secondInMs;
    f.repo->setRequests(requests(3));
    // Runs the queued work once, so any batch that setRequests would start is already recorded
    // before the count is checked.
    test::runQueued();
    QCOMPARE(f.api->batchCalls.size(), 1);

    f.now += 2100 * secondInMs; // 2700 s after the first batch: still not
    f.repo->setRequests(requests(3));
    test::runQueued();
    QCOMPARE(f.api->batchCalls.size(), 1);

    // One more second passes the 2700 s limit.
    f.now += 1 * secondInMs;
    f.repo->setRequests(requests(3));
    QTRY_COMPARE(f.api->batchCalls.size(), 2);
    // Only the missing product; stale entries wait for the next update.
    QCOMPARE(f.api->batchCalls.last().identifiers, (QList<QelvoDocsIdentifier>{{u"M0002"_s, u""_s}}));
}

// After 2701 s all three entries are stale and go out in one batch. The unlisted product keeps its
// old entry and date and comes first; the two answered products follow with new references dated
// now.
void TestDocumentsRepository::staleEntriesAreRefreshedInOneBatch()
{
    Fixture f;
    const auto wanted = requests(3);
    f.repo->setRequests(wanted);
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    f.api->answerBatch(
        QelvoDocsBatchResult::ok({answer(wanted.at(0), u"old-0"_s), answer(wanted.at(1), u"old-1"_s),
                                  answer(wanted.at(2), u"old-2"_s)}));
    QTRY_COMPARE(f.repo->cache().size(), 3);
    const qint64 firstDate = f.now;

    f.now += 2701 * secondInMs;
    QSignalSpy published(f.repo.get(), &DocumentsRepository::documentationChanged);
    f.repo->setRequests(wanted);
    QTRY_COMPARE(f.api->batchCalls.size(), 2);
    QCOMPARE(f.api->batchCalls.last().identifiers.size(), 3);
    // The backend no longer lists the second product.
    f.api->answerBatch(
        QelvoDocsBatchResult::ok({answer(wanted.at(2), u"new-2"_s), answer(wanted.at(0), u"new-0"_s)}));
    QTRY_COMPARE(published.size(), 1);
    const auto cache = f.repo->cache();
    QCOMPARE(cache.size(), 3);
    QCOMPARE(cache.at(0)->materialNumber, QStringLiteral("M0001"));
    QCOMPARE(cache.at(0)->safetyDataSheetUrl, std::optional<QString>(u"old-1"_s));
    QCOMPARE(cache.at(0)->date, firstDate);
    QCOMPARE(cache.at(1)->safetyDataSheetUrl, std::optional<QString>(u"new-0"_s));
    QCOMPARE(cache.at(2)->safetyDataSheetUrl, std::optional<QString>(u"new-2"_s));
    QCOMPARE(cache.at(2)->date, f.now);
}

// A failed batch sets retryPending. While the retry is pending, new requests start no batch and
// the cache stays empty. When the retry fires, it asks for all four current requests.
void TestDocumentsRepository::failedBatchWaitsForTheRetry()
{
    // Long enough for the checks below even on a slow machine.
    Fixture f(std::chrono::milliseconds(1500));
    f.repo->setRequests(requests(2));
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    f.api->answerBatch(QelvoDocsBatchResult::failure(ApiErrorType::network));
    QTRY_VERIFY(f.repo->retryPending());
    f.repo->setRequests(requests(4));
    test::runQueued();
    QCOMPARE(f.api->batchCalls.size(), 1);
    QVERIFY(f.repo->cache().isEmpty());
    // The 15 s timeout leaves ample room for the 1500 ms retry delay.
    QTRY_COMPARE_WITH_TIMEOUT(f.api->batchCalls.size(), 2, 15000);
    QCOMPARE(f.api->batchCalls.last().identifiers.size(), 4);
}

// The backend is asked only for a material number of at least four characters, with a non-empty
// special-gas identifier and no fresh cached entry; the first two rows fail the identifier check.
void TestDocumentsRepository::singleLookUp_data()
{
    QTest::addColumn<QString>("materialNumber");
    QTest::addColumn<QString>("sgUnique");
    QTest::addColumn<bool>("asks");
    QTest::newRow("three characters") << "895"
                                      << "SG1" << false;
    QTest::newRow("empty special-gas identifier") << "8950"
                                                  << "" << false;
    QTest::newRow("fresh cached entry") << "M0001"
                                        << "SG1" << false;
    QTest::newRow("not cached") << "8950"
                                << "SG1" << true;
}

void TestDocumentsRepository::singleLookUp()
{
    QFETCH(QString, materialNumber);
    QFETCH(QString, sgUnique);
    QFETCH(bool, asks);
    Fixture f;
    f.repo->setRequests(requests(2));
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    // Only request 1 (M0001, SG1) is answered; request 0 becomes a placeholder, so the cache holds
    // two entries.
    f.api->answerBatch(QelvoDocsBatchResult::ok({answer(requests(2).at(1), u"cached"_s)}));
    QTRY_COMPARE(f.repo->cache().size(), 2);

    const auto result = launch(f.repo->getByMaterialNumberAndSG_UNIQUE(materialNumber, sgUnique));
    QCOMPARE(f.api->docsCalls.size(), asks ? 1 : 0);
    if (asks)
        f.api->docsCalls.first().held->release(QelvoDocsResult::ok(coaDocs(u"COA"_s, u"fetched"_s)));
    // QTRY waits for the launched look-up to finish, since it completes through queued work.
    QTRY_VERIFY(result->has_value());
    const auto &entry = **result;
    // Rejected identifiers give an empty result without any backend call.
    if (materialNumber.size() < 4 || sgUnique.isEmpty()) {
        QVERIFY(!entry);
        return;
    }
    QVERIFY(entry);
    // A fetched entry carries the certificate of analysis from the single answer; a cached one
    // keeps the batch's safety data sheet.
    QCOMPARE(asks ? entry->certificateOfAnalysisUrl : entry->safetyDataSheetUrl,
             std::optional<QString>(asks ? u"fetched"_s : u"cached"_s));
    // A fetched entry joins the cache without a publication.
    QCOMPARE(f.repo->cache().size(), asks ? 3 : 2);
}

// Once the cached entry is 5401 s old, a look-up fetches instead of returning it. The new entry is
// appended behind the old one, so the old one keeps being found first until a refresh replaces it.
void TestDocumentsRepository::singleLookUpKeepsATooOldEntryAhead()
{
    Fixture f;
    f.repo->setRequests(requests(2));
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    f.api->answerBatch(QelvoDocsBatchResult::ok({answer(requests(2).at(1), u"old"_s)}));
    QTRY_COMPARE(f.repo->cache().size(), 2);

    f.now += 5401 * secondInMs;
    const auto result = launch(f.repo->getByMaterialNumberAndSG_UNIQUE(QStringLiteral("M0001"), u"SG1"_s));
    QCOMPARE(f.api->docsCalls.size(), 1);
    f.api->docsCalls.first().held->release(QelvoDocsResult::ok(sdsDocs(u"SDS"_s, u"new"_s)));
    QTRY_VERIFY(result->has_value());
    QCOMPARE((**result)->safetyDataSheetUrl, std::optional<QString>(u"new"_s));

    // The too-old entry stays where it was, the new one goes behind it.
    QCOMPARE(cachedSdsUrls(*f.repo, u"M0001"_s), (QStringList{u"old"_s, u"new"_s}));

    // So the next look-up finds the too-old one first and fetches again.
    const auto again = launch(f.repo->getByMaterialNumberAndSG_UNIQUE(QStringLiteral("M0001"), u"SG1"_s));
    QTRY_COMPARE(f.api->docsCalls.size(), 2);
    f.api->docsCalls.last().held->release(QelvoDocsResult::ok(sdsDocs(u"SDS"_s, u"newer"_s)));
    QTRY_VERIFY(again->has_value());
    QCOMPARE((**again)->safetyDataSheetUrl, std::optional<QString>(u"newer"_s));

    // Until the refresh of stale entries replaces it.
    QCOMPARE(f.api->batchCalls.size(), 2);
    f.api->answerBatch(QelvoDocsBatchResult::ok({answer(requests(2).at(1), u"refreshed"_s)}));
    // The refresh drops the old entry and appends the refreshed one at the end, leaving new,
    // newer, refreshed.
    QTRY_COMPARE(f.repo->cache().constLast()->safetyDataSheetUrl, std::optional<QString>(u"refreshed"_s));
    QCOMPARE(cachedSdsUrls(*f.repo, u"M0001"_s), (QStringList{u"new"_s, u"newer"_s, u"refreshed"_s}));
    // The first M0001 entry is now the fresh one, so the look-up returns it without another
    // backend call.
    const auto fresh = launch(f.repo->getByMaterialNumberAndSG_UNIQUE(QStringLiteral("M0001"), u"SG1"_s));
    QTRY_VERIFY(fresh->has_value());
    QCOMPARE((**fresh)->safetyDataSheetUrl, std::optional<QString>(u"new"_s));
    QCOMPARE(f.api->docsCalls.size(), 2);
}

// If the single fetch fails and the cached entry is too old, the look-up waits for the update
// check, and it ends empty when that batch also fails.
void TestDocumentsRepository::singleLookUpFallsBackToTheCacheOnFailure()
{
    Fixture f;
    f.repo->setRequests(requests(2));
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    f.api->answerBatch(QelvoDocsBatchResult::ok({answer(requests(2).at(1), u"old"_s)}));
    QTRY_COMPARE(f.repo->cache().size(), 2);

    // Too old: the failed single fetch must not fall back to it.
    f.now += 5401 * secondInMs;
    const auto result = launch(f.repo->getByMaterialNumberAndSG_UNIQUE(QStringLiteral("M0001"), u"SG1"_s));
    f.api->docsCalls.first().held->release(QelvoDocsResult::failure(ApiErrorType::network));
    // The fallback runs the update check: stale entries are refreshed.
    QTRY_COMPARE(f.api->batchCalls.size(), 2);
    f.api->answerBatch(QelvoDocsBatchResult::failure(ApiErrorType::network));
    QTRY_VERIFY(result->has_value());
    // The result is empty, not the too-old cached entry.
    QVERIFY(!**result);
}

// After dispose, an answer to the batch that was running neither fills the cache nor publishes
// anything.
void TestDocumentsRepository::disposeDropsTheRunningBatch()
{
    Fixture f;
    QSignalSpy published(f.repo.get(), &DocumentsRepository::documentationChanged);
    f.repo->setRequests(requests(2));
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    f.repo->dispose();
    f.api->answerBatch(QelvoDocsBatchResult::ok({answer(requests(2).at(0), u"late"_s)}));
    test::runQueued(); // the dropped answer arrives
    QVERIFY(f.repo->cache().isEmpty());
    QCOMPARE(published.size(), 0);
}

// A look-up whose single fetch failed waits for the running batch; destroying the repository ends
// it with an empty result while the batch stays unanswered.
void TestDocumentsRepository::lookUpEndsWhenTheRepositoryGoes()
{
    Fixture f;
    f.repo->setRequests(requests(2));
    QTRY_COMPARE(f.api->batchCalls.size(), 1);
    // The single fetch fails: the look-up waits for the batch under way.
    const auto result = launch(f.repo->getByMaterialNumberAndSG_UNIQUE(QStringLiteral("M0001"), u"SG1"_s));
    f.api->docsCalls.first().held->release(QelvoDocsResult::failure(ApiErrorType::network));
    test::runQueued();
    QVERIFY(!result->has_value());

    // Destroying the repository is the only thing that ends the waiting look-up here.
    f.repo.reset();
    QTRY_VERIFY(result->has_value());
    QVERIFY(!**result);
    QVERIFY(!f.api->batchCalls.first().held->released());
    // The batch still waiting for its answer does not keep the backend alive.
    const std::weak_ptr<FakeRepositoryApi> backend = f.api;
    // This was the last owner, so the fake is destroyed here and its destructor fails the held
    // batch.
    f.api.reset();
    QVERIFY(backend.expired());
}

KESTRIO_TEST_GUILESS_MAIN(TestDocumentsRepository)
#include "tst_documents_repository.moc"
