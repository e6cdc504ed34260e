/*
 * Tests LinkRepository, which joins a web source with a FileLinkDataSource cache in a temporary
 * folder. As the tests use them, its three durations are the delay before the start-up fetch, the
 * retry interval after a failed start-up fetch and the periodic interval. It reports each fetch
 * through fetchFinished, whose first argument is the success flag. The tests check which
 * collection is in use after start-up, success, failure and failed writes, and the exact cache
 * file and its size bound. The second half runs WebLinkDataSource against a local HTTP server to
 * check which answers count as success and that non-https locations are refused.
 */
#include "fake_link_web_source.h"
#include "support/local_http_server.h"

#include "links/repository/default_link_collection.h"
#include "links/repository/link_repository.h"
#include "links/repository/web_link_data_source.h"
#include "support/await_task.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// One about entry with one default English address; tests tell collections apart by the url alone.
LinkCollection sample(const QString &url)
{
    return LinkCollection{{{LinkedAction::about, {{u"default"_s, u"en"_s, url}}}}};
}

QByteArray fileText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a comparison with expected text fails
    // instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using kestrio::test::await;

} // namespace

class TestLinksRepository : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startsFromDefaultAndRetriesUntilSuccess();
    void cacheKeepsEveryCharacter();
    void cacheIsAdoptedBeforeTheFirstFetch();
    void successReplacesAndWritesExactCache();
    void rejectedFetchKeepsCollectionAndFile();
    void hourlyFetchDoesNotRetry();
    void hourlyFetchRepeatsAfterSuccess();
    void getLinksBeforeStartupReadsTheCache();
    void failedWriteKeepsFetchedInMemory();
    void unreadableCacheIsKeptAsideBeforeOverwrite();
    void oversizedCacheIsRefused();
    void answerNearTheLimitIsCachedAndReadBack();

    void webSourceAnswers_data();
    void webSourceAnswers();
    void webSourceRefusesNonHttpsLocation_data();
    void webSourceRefusesNonHttpsLocation();
};

// With 20ms before the first fetch and 40ms retries, fetches land near 20, 60 and 100ms, so three
// reports take at least about 80ms. While they fail, the default stays in use and no cache file is
// made.
void TestLinksRepository::startsFromDefaultAndRetriesUntilSuccess()
{
    QTemporaryDir dir;
    // The raw pointer is kept after the repository takes ownership so the test can change the
    // answer later; it stays valid as long as repo lives.
    auto *web = new FakeLinkWebSource;
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web),
                        std::make_unique<FileLinkDataSource>(dir.path()), {20ms, 40ms, 1h});
    QSignalSpy fetches(&repo, &LinkRepository::fetchFinished);
    QElapsedTimer clock;
    clock.start();
    await(repo.init());
    QCOMPARE(repo.current(), std::optional(defaultLinkCollection()));

    // Failures are retried on the retry interval.
    QTRY_VERIFY(fetches.size() >= 3);
    // Coarse timers may fire a little early.
    QVERIFY(clock.elapsed() >= 80);
    QCOMPARE(repo.current(), std::optional(defaultLinkCollection()));
    QVERIFY(!QFile::exists(repo.fileSource().filePath()));

    // The first success ends the chain.
    web->answer = [] { return LinkCollectionResponse::ok(sample(u"https://fetched"_s)); };
    QTRY_VERIFY(fetches.last().first().toBool());
    QCOMPARE(repo.current(), std::optional(sample(u"https://fetched"_s)));
    const int callsAtSuccess = web->calls;
    // The periodic interval is an hour, so no report may follow within 300ms of the success and
    // the call count must stay where it was.
    QVERIFY(!fetches.wait(300));
    QCOMPARE(web->calls, callsAtSuccess);
}

// Every character comes back from the cache, U+FEFF at the start of a text too.
void TestLinksRepository::cacheKeepsEveryCharacter()
{
    QTemporaryDir dir;
    // The mark starts the vkorg value and follows a line break in the language value, so both a
    // text start and a line start are checked.
    const QString mark(QChar(0xFEFF));
    const LinkCollection marked{
        {{LinkedAction::about, {{mark + u"1000"_s, u"\n"_s + mark, u"https://m"_s}}}}};
    QVERIFY(FileLinkDataSource(dir.path()).writeLinks(marked));
    QCOMPARE(await(FileLinkDataSource(dir.path()).getLinks()).collection, std::optional(marked));
}

void TestLinksRepository::cacheIsAdoptedBeforeTheFirstFetch()
{
    QTemporaryDir dir;
    FileLinkDataSource(dir.path()).writeLinks(sample(u"https://cached"_s));
    auto *web = new FakeLinkWebSource;
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web),
                        std::make_unique<FileLinkDataSource>(dir.path()), {1ms, 1h, 1h});
    std::optional<LinkCollection> atFirstFetch;
    // Records current() at the moment the first fetch begins; the fake's default answer fails, so
    // the cache must still be in use afterwards.
    web->onCall = [&] { atFirstFetch = repo.current(); };
    await(repo.init());
    QCOMPARE(repo.current(), std::optional(sample(u"https://cached"_s)));
    QTRY_COMPARE(web->calls, 1);
    QCOMPARE(atFirstFetch, std::optional(sample(u"https://cached"_s)));
    // The network never answered: the cache stays in use.
    QCOMPARE(repo.current(), std::optional(sample(u"https://cached"_s)));
}

void TestLinksRepository::successReplacesAndWritesExactCache()
{
    QTemporaryDir dir;
    FileLinkDataSource(dir.path()).writeLinks(defaultLinkCollection());
    // With every duration an hour, only the direct updateLinks call fetches; the cache starts with
    // the default collection.
    auto *web = new FakeLinkWebSource;
    // A fetched collection replaces the old one whole, with no merging.
    LinkCollection fetched{
        {{LinkedAction::contact,
          {{u"1000"_s, u"de"_s, u"https://c/de"_s}, {u"default"_s, u"en"_s, u"https://c/en"_s}}},
         {LinkedAction::about, {}}}};
    web->answer = [&] { return LinkCollectionResponse::ok(fetched); };
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web),
                        std::make_unique<FileLinkDataSource>(dir.path()), {1h, 1h, 1h});
    await(repo.init());
    QVERIFY(await(repo.updateLinks()));
    QCOMPARE(repo.current(), std::optional(fetched));
    // The cache file is link_collection.json directly in the folder given to FileLinkDataSource.
    QCOMPARE(repo.fileSource().filePath(), dir.filePath(u"link_collection.json"_s));
    const QByteArray expected =
        R"({"actions":[{"action":"contact","urls":[{"vkorg":"1000","language":"de","url":"https://c/de"},{"vkorg":"default","language":"en","url":"https://c/en"}]},{"action":"about","urls":[]}]})"_ba;
    QCOMPARE(fileText(dir.filePath(u"link_collection.json"_s)), expected);
}

void TestLinksRepository::rejectedFetchKeepsCollectionAndFile()
{
    QTemporaryDir dir;
    FileLinkDataSource(dir.path()).writeLinks(sample(u"https://cached"_s));
    const QByteArray before = fileText(dir.filePath(u"link_collection.json"_s));
    auto *web = new FakeLinkWebSource;
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web),
                        std::make_unique<FileLinkDataSource>(dir.path()), {1h, 1h, 1h});
    await(repo.init());
    // The fake's default answer is a failure, so updateLinks reports false and neither memory nor
    // the file bytes change.
    QVERIFY(!await(repo.updateLinks()));
    QCOMPARE(repo.current(), std::optional(sample(u"https://cached"_s)));
    QCOMPARE(fileText(dir.filePath(u"link_collection.json"_s)), before);
}

void TestLinksRepository::hourlyFetchDoesNotRetry()
{
    QTemporaryDir dir;
    auto *web = new FakeLinkWebSource;
    // The start-up chain waits "forever"; the periodic tick fails and must not start retries.
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web),
                        std::make_unique<FileLinkDataSource>(dir.path()), {1h, 10ms, 150ms});
    QSignalSpy fetches(&repo, &LinkRepository::fetchFinished);
    // Started before the periodic timer is: a precise timer ticks no sooner than a whole
    // period after the one before, so the second fetch, without retries, comes two
    // periods after this at the earliest however late the first one was seen. A retry
    // would come a few milliseconds after the first tick.
    QElapsedTimer clock;
    clock.start();
    await(repo.init());
    // Two reports within the time limit, then at least 300ms elapsed, which is two 150ms periods.
    // A retry 10ms after the failing first tick would have been the second report, at about 160ms.
    QVERIFY(fetches.wait(2000));
    QVERIFY(fetches.wait(2000));
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
}

void TestLinksRepository::hourlyFetchRepeatsAfterSuccess()
{
    QTemporaryDir dir;
    auto *web = new FakeLinkWebSource;
    int n = 0;
    // Each answer carries a higher number, so the newest success is identifiable.
    web->answer = [&n] { return LinkCollectionResponse::ok(sample(u"https://v"_s + QString::number(++n))); };
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web),
                        std::make_unique<FileLinkDataSource>(dir.path()), {10ms, 1h, 80ms});
    await(repo.init());
    // Chain success first, then the periodic ticks keep fetching; the latest success wins.
    QTRY_VERIFY(web->calls >= 3);
    // QTRY_COMPARE re-reads n on each try, so this waits until the collection in use matches the
    // latest answer given.
    QTRY_COMPARE(repo.current(), std::optional(sample(u"https://v"_s + QString::number(n))));
    // A fresh file source reads the same collection, so each success also reached the cache.
    QCOMPARE(FileLinkDataSource(dir.path()).readLinks(), repo.current());
}

void TestLinksRepository::getLinksBeforeStartupReadsTheCache()
{
    QTemporaryDir dir;
    // No init and no fetch: getLinks on an empty cache gives the default collection but does not
    // adopt it.
    LinkRepository empty(std::make_unique<FakeLinkWebSource>(),
                         std::make_unique<FileLinkDataSource>(dir.path()));
    QCOMPARE(await(empty.getLinks()), defaultLinkCollection());
    QVERIFY(!empty.current()); // the default is never kept

    FileLinkDataSource(dir.path()).writeLinks(sample(u"https://cached"_s));
    LinkRepository repo(std::make_unique<FakeLinkWebSource>(),
                        std::make_unique<FileLinkDataSource>(dir.path()));
    // With a cache present, getLinks both returns it and makes it current.
    QCOMPARE(await(repo.getLinks()), sample(u"https://cached"_s));
    QCOMPARE(repo.current(), std::optional(sample(u"https://cached"_s)));
}

void TestLinksRepository::failedWriteKeepsFetchedInMemory()
{
    QTemporaryDir dir;
    // The cache folder is a plain file: nothing can be written below it.
    const QString blocker = dir.filePath(u"blocked"_s);
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    auto *web = new FakeLinkWebSource;
    web->answer = [] { return LinkCollectionResponse::ok(sample(u"https://fetched"_s)); };
    // The file source is given the plain file as its folder, so the cache write fails; updateLinks
    // still reports success and the fetched collection stays in use.
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web), std::make_unique<FileLinkDataSource>(blocker),
                        {1h, 1h, 1h});
    await(repo.init());
    QVERIFY(await(repo.updateLinks()));
    QCOMPARE(repo.current(), std::optional(sample(u"https://fetched"_s)));
}

void TestLinksRepository::unreadableCacheIsKeptAsideBeforeOverwrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"link_collection.json"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An unknown action makes the file unreadable, so init falls back to the default.
    file.write(R"({"actions":[{"action":"unknown","urls":[]}]})");
    file.close();

    auto *web = new FakeLinkWebSource;
    web->answer = [] { return LinkCollectionResponse::ok(sample(u"https://fetched"_s)); };
    LinkRepository repo(std::unique_ptr<LinkDataSource>(web),
                        std::make_unique<FileLinkDataSource>(dir.path()), {1h, 1h, 1h});
    await(repo.init());
    QCOMPARE(repo.current(), std::optional(defaultLinkCollection()));
    QVERIFY(await(repo.updateLinks()));
    QCOMPARE(FileLinkDataSource(dir.path()).readLinks(), std::optional(sample(u"https://fetched"_s)));
    // After the overwrite exactly one file named link_collection.json plus a suffix holds the old
    // bytes unchanged.
    const QStringList aside = QDir(dir.path()).entryList({u"link_collection.json.*"_s}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    const QByteArray old = R"({"actions":[{"action":"unknown","urls":[]}]})"_ba;
    QCOMPARE(fileText(dir.filePath(aside.first())), old);
}

void TestLinksRepository::oversizedCacheIsRefused()
{
    QTemporaryDir dir;
    // A valid document padded with white space beyond the cache's bound.
    QByteArray text = sample(u"https://big"_s).toJsonText();
    // Padding by kMaxFileBytes spaces pushes the file past the bound whatever the JSON text's own
    // length; the read must fail.
    text.append(QByteArray(FileLinkDataSource::kMaxFileBytes, ' '));
    QFile file(dir.filePath(u"link_collection.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QVERIFY(!FileLinkDataSource(dir.path()).readLinks());

    // Cutting back to exactly kMaxFileBytes removes only padding, leaving valid JSON with trailing
    // spaces; reopening with WriteOnly truncates the file. The read must succeed, so a file of the
    // bound's size is accepted.
    text.resize(FileLinkDataSource::kMaxFileBytes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QCOMPARE(FileLinkDataSource(dir.path()).readLinks(), std::optional(sample(u"https://big"_s)));
}

// Raw U+2028 takes three bytes in an answer and six, escaped, in the cache: an answer
// just within the limit makes a cache file of nearly twice its size.
void TestLinksRepository::answerNearTheLimitIsCachedAndReadBack()
{
    const QByteArray head =
        R"({"actions":[{"action":"about","urls":[{"vkorg":"default","language":"en","url":"https://x/)";
    const QByteArray tail = R"("}]}]})";
    // Each U+2028 takes three bytes in UTF-8, and 64 bytes are left spare. For example, with a
    // 1000-byte limit and 100 bytes of head and tail, (1000 - 100 - 64) / 3 = 278 separators take
    // 834 bytes, for a 934-byte answer.
    const qsizetype separators = (LinkDataSource::kMaxDocumentBytes - head.size() - tail.size() - 64) / 3;
    const QString separatorRun(separators, QChar(0x2028));
    const QByteArray answer = head + separatorRun.toUtf8() + tail;
    QVERIFY(answer.size() <= LinkDataSource::kMaxDocumentBytes);
    const LinkCollection expected = sample(u"https://x/"_s + separatorRun);

    LocalHttpServer server;
    QVERIFY(server.start());
    server.respondWith(200, answer, "application/json"_ba);
    QTemporaryDir dir;
    auto web = std::make_unique<WebLinkDataSource>(server.url(u"/urls_app.js"_s),
                                                   WebLinkDataSource::Transport::allowPlainHttp);
    LinkRepository repo(std::move(web), std::make_unique<FileLinkDataSource>(dir.path()), {1h, 1h, 1h});
    await(repo.init());
    // The later fetches overwrite a cache that is already larger than kMaxDocumentBytes; the
    // folder listing below shows none of those files was moved aside.
    for (int fetch = 0; fetch < 3; ++fetch)
        QVERIFY(await(repo.updateLinks()));
    QCOMPARE(repo.current(), std::optional(expected));
    // Escaping makes the file larger than the document limit, so reading it back depends on the
    // cache's own, larger bound.
    QVERIFY(QFileInfo(repo.fileSource().filePath()).size() > LinkDataSource::kMaxDocumentBytes);

    // The next start reads what was written, and no copy was moved aside on the way.
    QCOMPARE(FileLinkDataSource(dir.path()).readLinks(), std::optional(expected));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"link_collection.json"_s});
}

void TestLinksRepository::webSourceAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");

    const QByteArray valid = sample(u"https://w"_s).toJsonText();
    // Only status 200 with a valid body succeeds, whatever the content type; 201 with the same
    // body, an empty body, a non-object, an unknown action and a body over kMaxDocumentBytes all
    // fail.
    QTest::newRow("200 json") << 200 << "application/json"_ba << valid << true;
    QTest::newRow("200 as text") << 200 << "application/javascript"_ba << valid << true;
    QTest::newRow("201") << 201 << "application/json"_ba << valid << false;
    QTest::newRow("204") << 204 << "application/json"_ba << QByteArray() << false;
    QTest::newRow("404") << 404 << "application/json"_ba << valid << false;
    QTest::newRow("500") << 500 << "application/json"_ba << valid << false;
    QTest::newRow("empty body") << 200 << "application/json"_ba << QByteArray() << false;
    QTest::newRow("json array") << 200 << "application/json"_ba
                                << "[]"_ba << false;
    QTest::newRow("not json") << 200 << "text/plain"_ba
                              << "var urls = {};"_ba << false;
    QTest::newRow("unknown action") << 200 << "application/json"_ba
                                    << R"({"actions":[{"action":"other","urls":[]}]})"_ba << false;
    QByteArray big = valid;
    big.append(QByteArray(LinkDataSource::kMaxDocumentBytes, ' '));
    QTest::newRow("over 1 MiB") << 200 << "application/json"_ba << big << false;
}

void TestLinksRepository::webSourceAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, success);

    LocalHttpServer server;
    QVERIFY(server.start());
    server.respondWith(status, body, contentType);
    // allowPlainHttp is needed because the local server speaks plain http. The checks after the
    // fetch want exactly one GET at this exact path, success or not.
    WebLinkDataSource source(server.url(u"/hubfs/1234/Corporate/apps/urls_app.js"_s),
                             WebLinkDataSource::Transport::allowPlainHttp);
    const LinkCollectionResponse response = await(source.getLinks());
    QCOMPARE(response.success, success);
    QCOMPARE(response.collection.has_value(), success);
    if (success)
        QCOMPARE(*response.collection, sample(u"https://w"_s));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, "GET"_ba);
    QCOMPARE(server.requests().first().path, u"/hubfs/1234/Corporate/apps/urls_app.js"_s);
}

void TestLinksRepository::webSourceRefusesNonHttpsLocation_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("http") << u"http"_s;
    QTest::newRow("file") << u"file"_s;
    QTest::newRow("ftp") << u"ftp"_s;
}

void TestLinksRepository::webSourceRefusesNonHttpsLocation()
{
    QFETCH(QString, scheme);
    LocalHttpServer server;
    QVERIFY(server.start());
    server.respondWith(200, sample(u"https://w"_s).toJsonText());
    QUrl location = server.url(u"/links.json"_s);
    location.setScheme(scheme);
    // With the https-only transport every scheme here must fail before any request reaches the
    // server, http included, although the server would answer it.
    WebLinkDataSource source(location); // the program's https-only transport
    const LinkCollectionResponse response = await(source.getLinks());
    QVERIFY(!response.success);
    QVERIFY(server.requests().isEmpty());
}

KESTRIO_TEST_MAIN(TestLinksRepository)
#include "tst_links_repository.moc"
