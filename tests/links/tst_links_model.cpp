/*
 * Tests the links model's JSON handling. LinkCollection::fromJsonText either yields a collection
 * or refuses the text, and toJsonText writes compact text with a fixed key order that reads back
 * equal. defaultLinkCollection must hold one English default address per action in a set order.
 * Equality and hashing must follow every field of ActionLink and LinkedActionLinks, including the
 * order of addresses.
 */
#include "links/model/link_collection.h"
#include "links/repository/default_link_collection.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

class TestLinksModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAndRejects_data();
    void readsAndRejects();
    void writesExactCacheText();
    void roundTripsEveryAction();
    void defaultCollectionHasOneEnglishDefaultPerKind();
    void equalityAndHashFollowFields();
};

// Each row pairs a document with whether it must be read. Refusals cover a missing, null or
// mistyped field, an action name outside the known set or in another letter case, elements that
// are not objects, a top-level array, text that is not JSON, and empty input. An action listed
// twice and unknown extra keys are not reasons to refuse.
void TestLinksModel::readsAndRejects_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("valid")
        << R"({"actions":[{"action":"about","urls":[{"vkorg":"default","language":"en","url":"https://a"}]}]})"_ba
        << true;
    QTest::newRow("empty actions") << R"({"actions":[]})"_ba << true;
    QTest::newRow("unknown keys ignored")
        << R"({"x":1,"actions":[{"urls":[{"url":"https://a","note":null,"language":"en","vkorg":"1000"}],"action":"contact","y":[]}]})"_ba
        << true;
    QTest::newRow("action twice")
        << R"({"actions":[{"action":"about","urls":[]},{"action":"about","urls":[]}]})"_ba << true;
    QTest::newRow("actions missing") << R"({"links":[]})"_ba << false;
    QTest::newRow("actions null") << R"({"actions":null})"_ba << false;
    QTest::newRow("actions not array") << R"({"actions":{}})"_ba << false;
    QTest::newRow("unknown action")
        << R"({"actions":[{"action":"about","urls":[]},{"action":"imprint","urls":[]}]})"_ba << false;
    QTest::newRow("action case differs") << R"({"actions":[{"action":"About","urls":[]}]})"_ba << false;
    QTest::newRow("action not string") << R"({"actions":[{"action":3,"urls":[]}]})"_ba << false;
    QTest::newRow("urls missing") << R"({"actions":[{"action":"about"}]})"_ba << false;
    QTest::newRow("language missing")
        << R"({"actions":[{"action":"about","urls":[{"vkorg":"default","url":"https://a"}]}]})"_ba << false;
    QTest::newRow("vkorg null")
        << R"({"actions":[{"action":"about","urls":[{"vkorg":null,"language":"en","url":"https://a"}]}]})"_ba
        << false;
    QTest::newRow("url not string")
        << R"({"actions":[{"action":"about","urls":[{"vkorg":"default","language":"en","url":5}]}]})"_ba
        << false;
    QTest::newRow("action element not object") << R"({"actions":["about"]})"_ba << false;
    QTest::newRow("url element not object")
        << R"({"actions":[{"action":"about","urls":["https://a"]}]})"_ba << false;
    QTest::newRow("top-level array") << R"([{"actions":[]}])"_ba << false;
    QTest::newRow("not json") << "actions: []"_ba << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestLinksModel::readsAndRejects()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, accepted);
    // The error starts empty, so the second comparison demands that a refusal writes a message and
    // that a success leaves none.
    QString error;
    const std::optional<LinkCollection> collection = LinkCollection::fromJsonText(document, &error);
    QCOMPARE(collection.has_value(), accepted);
    QCOMPARE(error.isEmpty(), accepted);
}

void TestLinksModel::writesExactCacheText()
{
    // Keys come back in the format's order, unknown keys dropped, no white space.
    const QByteArray input =
        R"({ "extra": true, "actions": [ { "urls": [ { "url": "https://x.example/p?q=\"1\"", "language": "de", "vkorg": "1000" },)"
        R"( { "language": "en", "url": "https://y.example/ü", "vkorg": "default" } ], "action": "data_privacy" },)"
        R"( { "action": "forgot_password", "urls": [] } ] })"_ba;
    const std::optional<LinkCollection> collection = LinkCollection::fromJsonText(input);
    QVERIFY(collection);
    const QByteArray expected =
        R"({"actions":[{"action":"data_privacy","urls":[{"vkorg":"1000","language":"de","url":"https://x.example/p?q=\"1\""},)"
        R"({"vkorg":"default","language":"en","url":"https://y.example/ü"}]},{"action":"forgot_password","urls":[]}]})"_ba;
    QCOMPARE(collection->toJsonText(), expected);
}

void TestLinksModel::roundTripsEveryAction()
{
    // One entry per value in kAllLinkedActions, each address ending in that action's JSON name, so
    // a round trip covers every name the reader accepts.
    LinkCollection collection;
    for (LinkedAction action : kAllLinkedActions)
        collection.actions.append(
            {action, {{u"default"_s, u"en"_s, u"https://e/"_s + linkedActionJsonText(action)}}});
    const std::optional<LinkCollection> back = LinkCollection::fromJsonText(collection.toJsonText());
    QVERIFY(back);
    QCOMPARE(*back, collection);
    // Multi-word actions must map to snake_case names, which the round trip alone would not catch
    // if writer and reader agreed on another spelling.
    QCOMPARE(linkedActionJsonText(LinkedAction::legalInformation), u"legal_information"_s);
    QCOMPARE(linkedActionJsonText(LinkedAction::forgotPassword), u"forgot_password"_s);
    QCOMPARE(linkedActionJsonText(LinkedAction::dataPrivacy), u"data_privacy"_s);
}

void TestLinksModel::defaultCollectionHasOneEnglishDefaultPerKind()
{
    const LinkCollection collection = defaultLinkCollection();
    // The expected order of the default entries; entry i is compared by position, so a reordered
    // default fails even with the same content.
    const QList<LinkedAction> order{LinkedAction::about, LinkedAction::dataPrivacy,
                                    LinkedAction::legalInformation, LinkedAction::forgotPassword,
                                    LinkedAction::contact};
    QCOMPARE(collection.actions.size(), order.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        const LinkedActionLinks &links = collection.actions.at(i);
        // Compared as text, so a mismatch prints the two action names.
        QCOMPARE(toString(links.action), toString(order.at(i)));
        QCOMPARE(links.urls.size(), 1);
        QCOMPARE(links.urls.first().vkorg, u"default"_s);
        QCOMPARE(links.urls.first().language, u"en"_s);
        QVERIFY(links.urls.first().url.startsWith(u"https://"_s));
    }
    // Entries 0 and 1 (about and data privacy) share one address, so the suffix check on entry 0
    // covers both; the contact entry is held only to the https rule above.
    QCOMPARE(collection.actions.at(0).urls.first().url, collection.actions.at(1).urls.first().url);
    QVERIFY(collection.actions.at(0).urls.first().url.endsWith(u"/en/privacy-policy"_s));
    QVERIFY(collection.actions.at(2).urls.first().url.endsWith(u"/en/imprint"_s));
    QVERIFY(collection.actions.at(3).urls.first().url.endsWith(u"/c/portal/login"_s));
}

void TestLinksModel::equalityAndHashFollowFields()
{
    // Copying gives an equal value with an equal hash; changing one field, here the language, is
    // enough to make the two unequal.
    const ActionLink a{u"default"_s, u"en"_s, u"https://a"_s};
    ActionLink b = a;
    QCOMPARE(a, b);
    QCOMPARE(qHash(a), qHash(b));
    b.language = u"de"_s;
    QVERIFY(a != b);

    // Order of addresses matters.
    const LinkedActionLinks one{LinkedAction::about, {a, b}};
    const LinkedActionLinks other{LinkedAction::about, {b, a}};
    QVERIFY(one != other);
    // Two collections built the same way must hash alike.
    QCOMPARE(qHash(LinkCollection{{one}}), qHash(LinkCollection{{one}}));
    QCOMPARE(a.toString(), u"ActionLink(vkorg: default, language: en, url: https://a)"_s);
}

KESTRIO_TEST_MAIN(TestLinksModel)
#include "tst_links_model.moc"
