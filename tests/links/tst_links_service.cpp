/*
 * Tests for the link service: how it picks an address from a link collection by organisation code
 * and language, how it reduces a locale to a language, which addresses it passes to the launcher,
 * and how it behaves before and after a collection is loaded. Each service gets a repository built
 * over a fake web source and a file source in a temporary folder. It also gets a recording opener
 * that keeps every launched URL, plus callbacks that supply the current organisation code and
 * language. Tests that need a loaded collection call init and wait for the repository to report
 * one before awaiting openLink.
 */
#include "fake_link_web_source.h"

#include "links/repository/default_link_collection.h"
#include "links/service/link_service.h"
#include "platform/files/recording_url_opener.h"
#include "support/await_task.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// Registers std::optional<QString> with the meta-type system so QTest data columns and QFETCH can
// carry it, as the organisation and expected-address columns do.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Parses test JSON into a collection. If parsing fails, qFatal aborts the run, so a row never runs
// against a missing collection.
LinkCollection collectionFrom(const QByteArray &json)
{
    std::optional<LinkCollection> collection = LinkCollection::fromJsonText(json);
    if (!collection)
        qFatal("bad test collection");
    return *collection;
}

using kestrio::test::await;

} // namespace

// QtTest runs these slots in declaration order, and each _data slot supplies the rows for the slot
// of the same name without the suffix.
class TestLinksService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so nothing these tests write lands in the
    // user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void choosesAddress_data();
    void choosesAddress();
    void languageOfLocale_data();
    void languageOfLocale();
    void opensOnlyWebAddresses_data();
    void opensOnlyWebAddresses();
    void opensDefaultBeforeAnyConfiguration();
    void readsOrganisationAtEveryOpen();
    void opensEveryTimeOnceAdopted_data();
    void opensEveryTimeOnceAdopted();
};

void TestLinksService::choosesAddress_data()
{
    // Each row gives a collection, an optional organisation code (none means logged out), a
    // language and the address expected, or none when nothing should be chosen.
    QTest::addColumn<QByteArray>("collection");
    QTest::addColumn<std::optional<QString>>("vkorg");
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<QString>>("expected");

    const QByteArray defaults = R"({"actions":[{"action":"about","urls":[
        {"vkorg":"default","language":"en","url":"https://d/en"},
        {"vkorg":"default","language":"de","url":"https://d/de"}]}]})"_ba;
    const QByteArray withOrg = R"({"actions":[{"action":"about","urls":[
        {"vkorg":"default","language":"en","url":"https://d/en"},
        {"vkorg":"default","language":"de","url":"https://d/de"},
        {"vkorg":"1000","language":"fr","url":"https://o/fr"},
        {"vkorg":"1000","language":"it","url":"https://o/it"}]}]})"_ba;
    const QByteArray orgOnly = R"({"actions":[{"action":"about","urls":[
        {"vkorg":"1000","language":"en","url":"https://o/en"}]}]})"_ba;
    const QByteArray twice = R"({"actions":[
        {"action":"contact","urls":[{"vkorg":"default","language":"en","url":"https://c/x"}]},
        {"action":"about","urls":[{"vkorg":"default","language":"en","url":"https://first"}]},
        {"action":"about","urls":[{"vkorg":"default","language":"de","url":"https://second"}]}]})"_ba;
    const QByteArray serbian = R"({"actions":[{"action":"about","urls":[
        {"vkorg":"default","language":"en","url":"https://d/en"},
        {"vkorg":"default","language":"sr","url":"https://d/sr"}]}]})"_ba;
    const QByteArray empty = R"({"actions":[{"action":"about","urls":[]}]})"_ba;
    const std::optional<QString> none;

    QTest::newRow("logged out, language found")
        << defaults << none << u"de"_s << std::optional(u"https://d/de"_s);
    QTest::newRow("logged out, language missing: first default")
        << defaults << none << u"fr"_s << std::optional(u"https://d/en"_s);
    QTest::newRow("organisation before language")
        << withOrg << std::optional(u"1000"_s) << u"de"_s << std::optional(u"https://o/fr"_s);
    QTest::newRow("organisation in its language")
        << withOrg << std::optional(u"1000"_s) << u"it"_s << std::optional(u"https://o/it"_s);
    // Organisation 2000 has no entries at all, so the choice falls to the defaults, where de is
    // found.
    QTest::newRow("organisation without entries: defaults")
        << withOrg << std::optional(u"2000"_s) << u"de"_s << std::optional(u"https://d/de"_s);
    // With only another organisation's entries and no defaults, the result is empty rather than
    // that organisation's address.
    QTest::newRow("no organisation entries and no defaults")
        << orgOnly << std::optional(u"2000"_s) << u"en"_s << none;
    QTest::newRow("logged out, only organisation entries") << orgOnly << none << u"en"_s << none;
    // The code is compared exactly, so a trailing blank is enough to miss 1000.
    QTest::newRow("organisation code is case-sensitive")
        << orgOnly << std::optional(u"1000 "_s) << u"en"_s << none;
    QTest::newRow("language is case-sensitive")
        << defaults << none << u"DE"_s << std::optional(u"https://d/en"_s);
    QTest::newRow("only the first entry of an action")
        << twice << none << u"de"_s << std::optional(u"https://first"_s);
    QTest::newRow("Serbian locales share sr")
        << serbian << none << u"sr"_s << std::optional(u"https://d/sr"_s);
    // An action whose list is empty yields nothing, and so does an action that is absent from the
    // collection.
    QTest::newRow("empty address list") << empty << none << u"en"_s << none;
    QTest::newRow("action missing")
        << R"({"actions":[{"action":"contact","urls":[{"vkorg":"default","language":"en","url":"https://c"}]}]})"_ba
        << none << u"en"_s << none;
}

void TestLinksService::choosesAddress()
{
    QFETCH(QByteArray, collection);
    QFETCH(std::optional<QString>, vkorg);
    QFETCH(QString, language);
    QFETCH(std::optional<QString>, expected);
    // Calls the static chooser directly, with no repository, launcher or callbacks involved.
    QCOMPARE(LinkService::fetchLinkUrl(collectionFrom(collection), LinkedAction::about, vkorg, language),
             expected);
}

void TestLinksService::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("de_AT") << u"de_AT"_s << u"de"_s;
    // Both a script suffix and a region suffix fall away, so sr_Cyrl and sr_RS both give sr, which
    // matches the sr entry in choosesAddress.
    QTest::newRow("sr_Cyrl") << u"sr_Cyrl"_s << u"sr"_s;
    QTest::newRow("sr_RS") << u"sr_RS"_s << u"sr"_s;
    QTest::newRow("en") << u"en"_s << u"en"_s;
    QTest::newRow("en_US") << u"en_US"_s << u"en"_s;
    // Blanks are dropped and the result is lower-cased: " PT _BR" gives pt.
    QTest::newRow("padded upper case") << u" PT _BR"_s << u"pt"_s;
}

void TestLinksService::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(LinkService::languageOfLocale(locale), language);
}

void TestLinksService::opensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    // Only http and https addresses with a host are expected to reach the launcher, and the scheme
    // is compared without regard to case.
    QTest::newRow("https") << u"https://www.example.com/en/imprint"_s << true;
    QTest::newRow("http") << u"http://www.example.com/a?b=c"_s << true;
    QTest::newRow("upper-case scheme") << u"HTTPS://www.example.com/"_s << true;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("windows file") << u"file:///C:/Windows/System32/calc.exe"_s << false;
    QTest::newRow("custom scheme") << u"ms-settings:privacy"_s << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    QTest::newRow("mailto") << u"mailto:someone@example.com"_s << false;
    // A path with no scheme is refused, and so is a scheme-relative address, even though it names
    // a host.
    QTest::newRow("relative") << u"/en/imprint"_s << false;
    QTest::newRow("scheme-relative") << u"//www.example.com/x"_s << false;
    // A web scheme with no host is refused.
    QTest::newRow("no host") << u"https:///path"_s << false;
    // The blank inside the host makes the URL unparsable.
    QTest::newRow("not a url") << u"https://exa mple.com"_s << false;
}

void TestLinksService::opensOnlyWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);

    QTemporaryDir dir;
    auto web = std::make_unique<FakeLinkWebSource>();
    // The fake web source is given no answer here, so the address under test comes only from the
    // file written below.
    auto repository = std::make_unique<LinkRepository>(
        std::move(web), std::make_unique<FileLinkDataSource>(dir.path()),
        LinkRefreshIntervals{std::chrono::hours(1), std::chrono::hours(1), std::chrono::hours(1)});
    // The address arrives as a cached configuration.
    LinkCollection cached{{{LinkedAction::contact, {{u"default"_s, u"en"_s, url}}}}};
    // The file must exist before init, which reads it into the repository's current collection.
    QVERIFY(repository->fileSource().writeLinks(cached));

    auto opener = std::make_shared<RecordingUrlOpener>();
    // This reference reads the opener's list. The local shared pointer keeps the opener alive for
    // the whole test, so the reference stays valid after the launcher receives the pointer.
    const QList<QUrl> &launched = opener->urls;
    // With no organisation code and language en, the default/en contact entry is the one chosen.
    LinkService service([] { return std::optional<QString>(); }, std::move(repository), LinkLauncher(opener),
                        [] { return u"en"_s; });
    service.init();
    // Loading happens asynchronously, so QTRY_VERIFY spins the event loop until a collection is
    // present or the default five-second timeout ends.
    QTRY_VERIFY(service.linkRepo()->current().has_value());
    QCOMPARE(service.linkRepo()->current(), std::optional(cached));

    // openLink reports whether the address was handed to the launcher, and await runs the task to
    // completion.
    QCOMPARE(await(service.openLink(LinkedAction::contact)), opened);
    // A refused address must not reach the launcher at all.
    QCOMPARE(launched.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(launched.first(), QUrl(url));
}

void TestLinksService::opensDefaultBeforeAnyConfiguration()
{
    QTemporaryDir dir;
    auto repository = std::make_unique<LinkRepository>(std::make_unique<FakeLinkWebSource>(),
                                                       std::make_unique<FileLinkDataSource>(dir.path()));
    auto opener = std::make_shared<RecordingUrlOpener>();
    const QList<QUrl> &launched = opener->urls;
    // No init: nothing has been read yet, and no cache file exists.
    LinkService service({}, std::move(repository), LinkLauncher(opener), [] { return u"de"_s; });
    // Without init and without a cache file, openLink still succeeds by opening a built-in
    // address.
    QVERIFY(await(service.openLink(LinkedAction::legalInformation)));
    // The built-in address is the English imprint page, even though the language callback returns
    // de.
    QCOMPARE(launched, QList<QUrl>{QUrl(kMakerSiteUrl + u"/en/imprint"_s)});
    // The default is not kept as the current collection.
    QVERIFY(!service.linkRepo()->current());
}

void TestLinksService::readsOrganisationAtEveryOpen()
{
    QTemporaryDir dir;
    auto repository = std::make_unique<LinkRepository>(std::make_unique<FakeLinkWebSource>(),
                                                       std::make_unique<FileLinkDataSource>(dir.path()));
    const QByteArray cached = R"({"actions":[{"action":"about","urls":[
        {"vkorg":"default","language":"en","url":"https://d/en"},
        {"vkorg":"1000","language":"en","url":"https://o/en"}]}]})"_ba;
    // init is never called here, yet the launches below come from this file, so openLink reads the
    // cache by itself.
    QVERIFY(repository->fileSource().writeLinks(collectionFrom(cached)));
    std::optional<QString> vkorg;
    auto opener = std::make_shared<RecordingUrlOpener>();
    const QList<QUrl> &launched = opener->urls;
    // The callback captures vkorg by reference, so assignments made later are seen at the next
    // open.
    LinkService service([&vkorg] { return vkorg; }, std::move(repository), LinkLauncher(opener),
                        [] { return u"en"_s; });
    QVERIFY(await(service.openLink(LinkedAction::about)));
    vkorg = u"1000"_s;
    QVERIFY(await(service.openLink(LinkedAction::about)));
    QCOMPARE(launched, (QList<QUrl>{QUrl(u"https://d/en"_s), QUrl(u"https://o/en"_s)}));
}

void TestLinksService::opensEveryTimeOnceAdopted_data()
{
    QTest::addColumn<bool>("fetched");
    // In the false row the collection is in the file before init. In the true row, only the fake
    // web source answers with it.
    QTest::newRow("cached at start") << false;
    QTest::newRow("fetched later") << true;
}

// The adopted collection must survive being handed out: each click opens.
void TestLinksService::opensEveryTimeOnceAdopted()
{
    QFETCH(bool, fetched);
    QTemporaryDir dir;
    const LinkCollection links{{{LinkedAction::about, {{u"default"_s, u"en"_s, u"https://d/en"_s}}}}};
    auto web = std::make_unique<FakeLinkWebSource>();
    if (fetched)
        web->answer = [links] { return LinkCollectionResponse::ok(links); };
    auto file = std::make_unique<FileLinkDataSource>(dir.path());
    if (!fetched)
        QVERIFY(file->writeLinks(links));
    auto repository = std::make_unique<LinkRepository>(
        std::move(web), std::move(file),
        LinkRefreshIntervals{std::chrono::milliseconds(0), std::chrono::hours(1), std::chrono::hours(1)});
    auto opener = std::make_shared<RecordingUrlOpener>();
    const QList<QUrl> &launched = opener->urls;
    LinkService service([] { return std::optional<QString>(); }, std::move(repository), LinkLauncher(opener),
                        [] { return u"en"_s; });
    // The spy is created before init so that the first fetchFinished signal cannot be missed.
    QSignalSpy fetches(service.linkRepo(), &LinkRepository::fetchFinished);
    service.init();
    QTRY_COMPARE(fetches.size(), 1);
    QCOMPARE(service.linkRepo()->current(), std::optional(links));

    // Three opens in a row must all launch, and the current collection must afterwards still equal
    // the adopted one.
    for (int click = 0; click < 3; ++click)
        QVERIFY(await(service.openLink(LinkedAction::about)));
    QCOMPARE(launched, QList<QUrl>(3, QUrl(u"https://d/en"_s)));
    QCOMPARE(service.linkRepo()->current(), std::optional(links));
}

// The moc output included below is needed because the Q_OBJECT class is declared in this source
// file.
KESTRIO_TEST_MAIN(TestLinksService)
#include "tst_links_service.moc"
