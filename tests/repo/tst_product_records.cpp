/*
 * Tests for the product record types and the ProductLists helpers. They cover how a bottle status
 * is read from the filling and in-use texts, how dates are shown, and how unique order IDs and
 * special-gas flags are derived. They also cover how repo products join documentation and how
 * lists are mapped, grouped, sorted and printed. The helpers in the anonymous namespace build one
 * DeliveryElement with fixed fields and wrap it in a RepoProduct, so each case changes only the
 * fields it tests. Each data-driven case pairs a _data slot that adds rows with the slot of the
 * same name that QFETCHes them.
 */
#include "common/bottle_status.h"
#include "common/product_display/model/simple_product.h"
#include "repo/model/documentation_request.h"
#include "repo/model/full_product.h"
#include "repo/repositories/product_lists.h"
#include "support/registered_test.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using namespace kestrio;

using namespace Qt::StringLiterals;

namespace {

// Every element gets material number 102532101, ship-to 4711, order O1 and delivery note N1. Only
// the cylinder, the raw delivery date and the optional barcode vary. Several expectations below,
// such as the printed texts and the documentation requests, depend on these fixed values.
DeliveryElement element(QString cylinder, QString date, std::optional<QString> barcode = std::nullopt)
{
    DeliveryElement e;
    e.materialNumber = QStringLiteral("102532101");
    e.shipTo = QStringLiteral("4711");
    e.deliveryDate = std::move(date);
    e.cylinderNumber = std::move(cylinder);
    e.orderNumber = QStringLiteral("O1");
    e.deliverNoteNumber = QStringLiteral("N1");
    e.barCode = std::move(barcode);
    return e;
}

// The enums' own toString (a QString) would shadow QTest's through ADL.
int code(std::optional<BottleStatus> status)
{
    // Maps a status to its integer and no status to -1, so QCOMPARE compares and prints plain ints
    // and a rejected input shows up as -1.
    return status ? int(*status) : -1;
}

RepoProduct item(DeliveryElement e)
{
    // The ID is derived before the element is moved into the constructor, since a moved-from
    // element must not be read.
    QString id = RepoProduct::generateOrderID(e);
    return RepoProduct(std::move(e), std::move(id));
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name without the suffix.
class TestProductRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at separate test locations, so anything the code under test
    // stores stays out of the user's real directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void bottleStatus_data();
    void bottleStatus();
    void bottleStatusRejectsUnknownInUseText();
    void statusFlagsAreTheInverseOfTheRule();
    void dateDisplay_data();
    void dateDisplay();
    void uniqueOrderIdKeepsTheRawDate();
    void specialGas_data();
    void specialGas();
    void joinWithoutDocumentationLeavesDocumentsNone();
    void displayDatesOfEveryItem_data();
    void displayDatesOfEveryItem();
    void aNewJoinKeepsTheRecordsItWouldMakeAgain();
    void copyWithReplacesOnlyTheStatuses();
    void documentationRequestsCollapseInASet();
    void mappingKeepsEveryTextOfSharedCharacters();
    void groupsByContentsNotAddresses();
    void newestFirstByCodeUnit_data();
    void newestFirstByCodeUnit();
    void textForms();
};

void TestProductRecords::bottleStatus_data()
{
    // The rows show the rule. An in-use text of "1" or "true" gives inUse whatever the filling
    // says. Otherwise a filling of "1" or "true" gives full, with in-use "0", "false" or absent.
    // Anything else gives empty, including both texts absent or an unknown filling text such as
    // "yes".
    QTest::addColumn<std::optional<QString>>("filling");
    QTest::addColumn<std::optional<QString>>("inUse");
    QTest::addColumn<BottleStatus>("expected");
    const std::optional<QString> none;
    QTest::newRow("in use wins over empty")
        << std::optional<QString>(u"0"_s) << std::optional<QString>(u"1"_s) << BottleStatus::inUse;
    QTest::newRow("in use true") << std::optional<QString>(u"1"_s) << std::optional<QString>(u"true"_s)
                                 << BottleStatus::inUse;
    QTest::newRow("full") << std::optional<QString>(u"1"_s) << std::optional<QString>(u"0"_s)
                          << BottleStatus::full;
    QTest::newRow("full, in-use none") << std::optional<QString>(u"1"_s) << none << BottleStatus::full;
    QTest::newRow("full from true") << std::optional<QString>(u"true"_s) << std::optional<QString>(u"false"_s)
                                    << BottleStatus::full;
    QTest::newRow("none and none") << none << none << BottleStatus::empty;
    QTest::newRow("false and 0") << std::optional<QString>(u"false"_s) << std::optional<QString>(u"0"_s)
                                 << BottleStatus::empty;
    QTest::newRow("odd filling text never fails")
        << std::optional<QString>(u"yes"_s) << none << BottleStatus::empty;
}

void TestProductRecords::bottleStatus()
{
    QFETCH(std::optional<QString>, filling);
    QFETCH(std::optional<QString>, inUse);
    QFETCH(BottleStatus, expected);
    // Every row uses in-use texts that the strict function accepts, so both functions must give
    // the same status; only the unknown in-use text of the next case sets them apart.
    QCOMPARE(code(bottleStatusFromStrings(filling, inUse)), code(expected));
    QCOMPARE(code(bottleStatusFromStringsOrFilling(filling, inUse)), code(expected));
}

void TestProductRecords::bottleStatusRejectsUnknownInUseText()
{
    QString error;
    // An in-use text of "2" is not accepted: the strict function returns no status, -1 here, and
    // writes the offending text into the error message.
    QCOMPARE(code(bottleStatusFromStrings(QStringLiteral("1"), QStringLiteral("2"), &error)), -1);
    QCOMPARE(error, QStringLiteral("Invalid filling status: 2"));

    // Views never fail on it: the filling flag alone decides.
    auto e = element(QStringLiteral("C1"), QStringLiteral("20230101"));
    e.cylinderFillingStatus = QStringLiteral("1");
    e.cylinderInUseStatus = QStringLiteral("2");
    const FullProduct full = FullProduct::fromRepoProductAndProductDocumentation(item(e), std::nullopt);
    QCOMPARE(code(full.getBottleStatus()), code(BottleStatus::full));
    // The unreadable in-use text reads as not in use, and the status still comes out full from the
    // filling flag.
    QVERIFY(!full.getInUseStatus());
}

void TestProductRecords::statusFlagsAreTheInverseOfTheRule()
{
    // Round trip: each status's filling and in-use flags, printed as numbers and parsed back, must
    // give that same status.
    for (BottleStatus status : {BottleStatus::full, BottleStatus::inUse, BottleStatus::empty}) {
        const QString filling = QString::number(fillingFlagOf(status));
        const QString inUse = QString::number(inUseFlagOf(status));
        QCOMPARE(code(bottleStatusFromStrings(filling, inUse)), code(status));
    }
    // toString gives one code per status, 0, 1 and 2, which is not the pair of flags used in the
    // loop above.
    QCOMPARE(toString(BottleStatus::empty), QStringLiteral("0"));
    QCOMPARE(toString(BottleStatus::full), QStringLiteral("1"));
    QCOMPARE(toString(BottleStatus::inUse), QStringLiteral("2"));
}

void TestProductRecords::dateDisplay_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");
    QTest::newRow("eight digits") << "20230105" << QStringLiteral("05-01\u200B-2023");
    QTest::newRow("eight characters, not validated") << "2023-1-5" << QStringLiteral("-5--1\u200B-2023");
    QTest::newRow("letters") << "abcdefgh" << QStringLiteral("gh-ef\u200B-abcd");
    QTest::newRow("ten characters stay") << "2023-01-01"
                                         << "2023-01-01";
    QTest::newRow("empty stays") << ""
                                 << "";
}

void TestProductRecords::dateDisplay()
{
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    QCOMPARE(FullProduct::fixDateString(raw), shown);
    // The optional form wraps the same result.
    QCOMPARE(FullProduct::fixOptionalDateString(raw), std::optional<QString>(shown));
    // The optional form passes an absent date through as absent.
    QCOMPARE(FullProduct::fixOptionalDateString(std::nullopt), std::nullopt);
}

void TestProductRecords::uniqueOrderIdKeepsTheRawDate()
{
    auto e = element(QStringLiteral("D740206"), QStringLiteral("20230101"), QStringLiteral("54258781"));
    e.expirationDate = QStringLiteral("20250630");
    e.testDate = QStringLiteral("20240101");
    // The ID joins the barcode, the cylinder number and the raw delivery date with underscores, so
    // "54258781", "D740206" and "20230101" give "54258781_D740206_20230101".
    QCOMPARE(RepoProduct::generateOrderID(e), QStringLiteral("54258781_D740206_20230101"));
    const FullProduct full = FullProduct::fromRepoProductAndProductDocumentation(item(e), std::nullopt);
    // FullProduct keeps the raw ID even though it reformats the delivery and expiration dates for
    // display.
    QCOMPARE(full.uniqueOrderID(), QStringLiteral("54258781_D740206_20230101"));
    QCOMPARE(full.deliveryDate(), QStringLiteral("01-01\u200B-2023"));
    QCOMPARE(full.expirationDate(), std::optional<QString>(QStringLiteral("30-06\u200B-2025")));
    // Unlike the expiration date, the test date is not reformatted.
    QCOMPARE(full.testDate(), std::optional<QString>(QStringLiteral("20240101")));
    // An absent order date stays absent.
    QCOMPARE(full.orderDate(), std::nullopt);

    const auto withoutBarcode = element(QStringLiteral("D740206"), QStringLiteral("2023-01-01"));
    // Without a barcode, "-bc-" takes its place, and a ten-character date enters the ID as it is.
    QCOMPARE(RepoProduct::generateOrderID(withoutBarcode), QStringLiteral("-bc-_D740206_2023-01-01"));
}

void TestProductRecords::specialGas_data()
{
    // The rows accept "89" followed by two digits when it starts at index 0 or 1, as in "8950",
    // "8940" and "A8950". They reject it at index 2, with only one digit after it, or with letters
    // after it.
    QTest::addColumn<QString>("materialNumber");
    QTest::addColumn<bool>("special");
    QTest::newRow("at the first character") << "8950" << true;
    QTest::newRow("8940") << "8940" << true;
    QTest::newRow("at the second character") << "A8950" << true;
    QTest::newRow("at the third character") << "AB8950" << false;
    QTest::newRow("plain product") << "102532101" << false;
    QTest::newRow("too short") << "895" << false;
    QTest::newRow("no digits after 89") << "89AB" << false;
}

void TestProductRecords::specialGas()
{
    QFETCH(QString, materialNumber);
    QFETCH(bool, special);
    auto e = element(QStringLiteral("C"), QStringLiteral("20230101"));
    e.materialNumber = materialNumber;
    // RepoProduct and the FullProduct made from it must agree on every row.
    QCOMPARE(item(e).isSpecialGas(), special);
    QCOMPARE(FullProduct::fromRepoProductAndProductDocumentation(item(e), std::nullopt).isSpecialGas(),
             special);
}

void TestProductRecords::joinWithoutDocumentationLeavesDocumentsNone()
{
    auto e = element(QStringLiteral("C"), QStringLiteral("20230101"));
    e.materialNumber = QStringLiteral("8950");
    e.SG_UNIQUE = QStringLiteral("SG1");
    // With no documentation, every document field of the joined product is absent.
    const FullProduct bare = FullProduct::fromRepoProductAndProductDocumentation(item(e), std::nullopt);
    QCOMPARE(bare.certificateOfAnalysisUrl(), std::nullopt);
    QCOMPARE(bare.productDataSheetName(), std::nullopt);

    // The aggregate holds name and URL pairs in turn. The asserts show where each pair lands: the
    // first in the certificate of analysis, the second in the safety data sheet, the third in the
    // calibration certificate and the fourth in the product data sheet. An absent URL stays
    // absent.
    ProductDocumentation docs = ProductDocumentation::fromDocsData(
        QelvoDocsData{u"COA"_s, u"https://x/coa.pdf"_s, u"SDS"_s, u"sds-ref"_s, u"ISO"_s, std::nullopt,
                      u"TDS"_s, u"tds-ref"_s},
        QStringLiteral("8950"), QStringLiteral("SG1"), 0);
    const FullProduct full = FullProduct::fromRepoProductAndProductDocumentation(item(e), docs);
    QCOMPARE(full.certificateOfAnalysisName(), std::optional<QString>(u"COA"_s));
    QCOMPARE(full.certificateOfAnalysisUrl(), std::optional<QString>(u"https://x/coa.pdf"_s));
    QCOMPARE(full.safetyDataSheetUrl(), std::optional<QString>(u"sds-ref"_s));
    QCOMPARE(full.calibrationCertificateUrl(), std::nullopt);
    QCOMPARE(full.productDataSheetUrl(), std::optional<QString>(u"tds-ref"_s));
}

void TestProductRecords::displayDatesOfEveryItem_data()
{
    // Items of one answer read their display dates from a table made for
    // the answer; a short answer, or an item changed on its own, from its own.
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("changedEvery"); // 0: none changed
    QTest::addColumn<bool>("twoAnswers");  // items of two answers in turn
    QTest::newRow("a few items") << 3 << 0 << false;
    QTest::newRow("a large answer") << 60 << 0 << false;
    QTest::newRow("a large answer with changed items") << 60 << 7 << false;
    QTest::newRow("two large answers") << 60 << 0 << true;
}

void TestProductRecords::displayDatesOfEveryItem()
{
    QFETCH(int, items);
    QFETCH(int, changedEvery);
    QFETCH(bool, twoAnswers);
    // Delivery dates cycle through five forms: eight digits, ten characters, empty, eight digits
    // again and letters.
    const QStringList forms{u"20230105"_s, u"2023-01-05"_s, u""_s, u"20221231"_s, u"abcdefgh"_s};
    // The date is left out when i % 6 is 5, a cycle of six against the five forms, and the offsets
    // 1 to 3 in the loop shift each field, so forms differ within one item. For i = 4, expiration
    // uses 5 and is absent, production uses 6 and gets "2023-01-05", and order uses 7 and gets "".
    const auto optionalForm = [&](int i) -> std::optional<QString> {
        return i % 6 == 5 ? std::nullopt : std::optional<QString>(forms.at(i % 5));
    };
    QList<DeliveryElement> elements;
    for (int i = 0; i < items; ++i) {
        DeliveryElement e = element(QString::number(i), forms.at(i % 5));
        e.expirationDate = optionalForm(i + 1);
        e.productionDate = optionalForm(i + 2);
        e.orderDate = optionalForm(i + 3);
        elements.append(std::move(e));
    }
    RepoProductList products = ProductLists::fromDeliveries(elements);
    if (twoAnswers) {
        // The other answer meets its dates in another order, so numbers them otherwise.
        std::reverse(elements.begin(), elements.end());
        const RepoProductList other = ProductLists::fromDeliveries(elements);
        for (qsizetype i = 1; i < products.size(); i += 2)
            products[i] = other.at(i);
    }
    // Every changedEvery-th item is replaced by a copy with filling status "1", an item changed on
    // its own. With changedEvery 0 the condition fails at once, so a step of 0 never loops.
    for (int i = changedEvery; changedEvery && i < products.size(); i += changedEvery)
        products[i] = products.at(i).copyWith(u"1"_s, std::nullopt);
    const FullProductList joined = ProductLists::join(products, {});
    // The join with no documentation must keep every item.
    QCOMPARE(joined.size(), qsizetype(items));
    // For each joined item and for a FullProduct built from its raw item alone, every display date
    // must equal the plain formatting of the raw date, whichever way the join produced it.
    for (const FullProduct &full : joined) {
        const RepoProduct &raw = full.repoProduct();
        const FullProduct alone = FullProduct::fromRepoProductAndProductDocumentation(raw, std::nullopt);
        for (const FullProduct &made : {full, alone}) {
            QCOMPARE(made.deliveryDate(), FullProduct::fixDateString(raw.deliveryDate()));
            QCOMPARE(made.expirationDate(), FullProduct::fixOptionalDateString(raw.expirationDate()));
            QCOMPARE(made.productionDate(), FullProduct::fixOptionalDateString(raw.productionDate()));
            QCOMPARE(made.orderDate(), FullProduct::fixOptionalDateString(raw.orderDate()));
        }
    }
}

// Documents arriving for a list join it again: an item whose documentation
// is unchanged, or still without any document (the cache's placeholder),
// keeps its record, so both joins share it.
void TestProductRecords::aNewJoinKeepsTheRecordsItWouldMakeAgain()
{
    QList<DeliveryElement> elements;
    for (int i = 0; i < 6; ++i) {
        DeliveryElement e = element(QString::number(i), QStringLiteral("20230101"));
        // Odd items are the special gas 8950 and even ones a plain product, so documentation for
        // 8950 touches only the odd positions.
        e.materialNumber = i % 2 ? u"8950"_s : u"102532101"_s;
        elements.append(std::move(e));
    }
    const RepoProductList products = ProductLists::fromDeliveries(elements);
    const FullProductList first = ProductLists::join(products, {});
    // Compares two joins position by position with sameItem. The last assert shows that a list
    // mapped again from the same elements gives false at every position, so sameItem tells the
    // shared record apart from an equal one.
    const auto kept = [](const FullProductList &a, const FullProductList &b) {
        QList<bool> out;
        for (qsizetype i = 0; i < a.size(); ++i)
            out << a.at(i).sameItem(b.at(i));
        return out;
    };
    // Wraps documentation in the shared const pointer that ProductDocumentationList holds.
    const auto entry = [](ProductDocumentation documentation) {
        return std::make_shared<const ProductDocumentation>(std::move(documentation));
    };

    const ProductDocumentationList placeholders{
        entry(ProductDocumentation::placeholder(u"8950"_s, u""_s, 1)),
        entry(ProductDocumentation::placeholder(u"102532101"_s, u""_s, 1))};
    // The placeholders carry no document, so with the first join passed as the previous one, all
    // six records are kept and item 1 still has no safety data sheet.
    const FullProductList again = ProductLists::join(products, placeholders, first);
    QCOMPARE(kept(first, again), QList<bool>(6, true));
    QCOMPARE(again.at(1).safetyDataSheetUrl(), std::nullopt);

    QelvoDocsData data;
    data.sds = u"sds-ref"_s;
    // Now 8950 has a real safety data sheet, while 102532101 keeps its placeholder.
    const ProductDocumentationList documented{
        entry(ProductDocumentation::fromDocsData(data, u"8950"_s, u""_s, 2)), placeholders.at(1)};
    const FullProductList withDocuments = ProductLists::join(products, documented, again);
    // Only the odd items, the 8950 ones, get new records carrying "sds-ref"; the even items keep
    // theirs.
    QCOMPARE(kept(again, withDocuments), (QList<bool>{true, false, true, false, true, false}));
    QCOMPARE(withDocuments.at(1).safetyDataSheetUrl(), std::optional<QString>(u"sds-ref"_s));
    QCOMPARE(withDocuments.at(0).safetyDataSheetUrl(), std::nullopt);
    // The same documentation once more: every record is kept.
    QCOMPARE(kept(withDocuments, ProductLists::join(products, documented, withDocuments)),
             QList<bool>(6, true));

    // Another list of the same size shares nothing with it.
    const RepoProductList refetched = ProductLists::fromDeliveries(elements);
    QCOMPARE(kept(first, ProductLists::join(refetched, {}, first)), QList<bool>(6, false));
}

void TestProductRecords::copyWithReplacesOnlyTheStatuses()
{
    auto e = element(QStringLiteral("C"), QStringLiteral("20230101"), QStringLiteral("B"));
    e.cylinderFillingStatus = QStringLiteral("1");
    e.cylinderInUseStatus = QStringLiteral("1");
    const RepoProduct old = item(e);
    // Passing nullopt for both statuses clears them.
    const RepoProduct cleared = old.copyWith(std::nullopt, std::nullopt);
    // The copy is a record of its own, yet it keeps the unique order ID and the barcode.
    QVERIFY(!cleared.sameItem(old));
    QCOMPARE(cleared.uniqueOrderID(), old.uniqueOrderID());
    QCOMPARE(cleared.barCode(), old.barCode());
    // With both statuses absent the item reads as empty, while the original's "1" and "1" read as
    // in use.
    QCOMPARE(
        code(FullProduct::fromRepoProductAndProductDocumentation(cleared, std::nullopt).getBottleStatus()),
        code(BottleStatus::empty));
    QCOMPARE(code(FullProduct::fromRepoProductAndProductDocumentation(old, std::nullopt).getBottleStatus()),
             code(BottleStatus::inUse));
}

void TestProductRecords::documentationRequestsCollapseInASet()
{
    // Equal pairs collapse, so three entries give two; an empty SG text is a key distinct from
    // "SG".
    QSet<DocumentationRequest> set{{u"8950"_s, u"SG"_s}, {u"8950"_s, u"SG"_s}, {u"8950"_s, u""_s}};
    QCOMPARE(set.size(), 2);

    auto a = element(QStringLiteral("A"), QStringLiteral("20230101"));
    auto b = element(QStringLiteral("B"), QStringLiteral("20230101"));
    b.SG_UNIQUE = QString(); // present but empty: the same key as none
    auto c = element(QStringLiteral("C"), QStringLiteral("20230101"));
    c.SG_UNIQUE = QStringLiteral("SG");
    // Elements a and b give one request with an empty SG text and c gives another with "SG".
    // Requests come in order of first appearance, without repeats.
    const auto requests = ProductLists::documentationRequests({item(a), item(b), item(c)});
    QCOMPARE(requests, (QList<DocumentationRequest>{{u"102532101"_s, u""_s}, {u"102532101"_s, u"SG"_s}}));
}

// Texts that share their characters (copies of one text, or raw data viewed
// at other lengths) keep their own contents through the mapping.
void TestProductRecords::mappingKeepsEveryTextOfSharedCharacters()
{
    // Both names are views of one static buffer, at lengths 9 and 4, so they share the address of
    // their first character while their contents differ.
    static const QChar raw[] = {u'2', u'0', u'2', u'4', u'0', u'1', u'0', u'2', u'9'};
    const QString longName = QString::fromRawData(raw, 9);
    const QString shortName = QString::fromRawData(raw, 4);
    const QString shared = QStringLiteral("shared name");
    QList<DeliveryElement> elements;
    for (int i = 0; i < 4; ++i) {
        DeliveryElement e = element(QString::number(i), QStringLiteral("2023010") + QString::number(i));
        e.materialName = i % 2 ? shortName : longName;
        // The first two remarks share one text; the others are separate texts with the index
        // appended.
        e.remark = i < 2 ? shared : QString(shared).append(QString::number(i));
        // The order numbers are views of the same buffer at lengths 2 and 3.
        e.orderNumber = i % 2 ? QString::fromRawData(raw, 2) : QString::fromRawData(raw, 3);
        elements.append(std::move(e));
    }
    const RepoProductList products = ProductLists::fromDeliveries(elements);
    QCOMPARE(products.size(), 4);
    for (const RepoProduct &p : products) {
        // The mapping sorts newest first, so the dates 20230100 to 20230103 come back as items 3,
        // 2, 1, 0. Reading the cylinder number recovers each item's index.
        const int i = p.cylinderNumber().toInt();
        QCOMPARE(*p.materialName(), i % 2 ? u"2024"_s : u"202401029"_s);
        QCOMPARE(*p.remark(), i < 2 ? u"shared name"_s : u"shared name"_s + QString::number(i));
        QCOMPARE(p.orderNumber(), i % 2 ? u"20"_s : u"202"_s);
    }
}

// Group keys are found by their characters' address first: views of one
// buffer at other lengths must not share a group, equal separate texts must.
void TestProductRecords::groupsByContentsNotAddresses()
{
    static const QChar raw[] = {u'2', u'0', u'2', u'4'};
    // Items 0 and 2 hold "20", one as a view and one as a separate text. Items 1 and 3 are two
    // views of "202". Item 4 is a null text and item 5 an empty one.
    const QList<QString> orders{QString::fromRawData(raw, 2),
                                QString::fromRawData(raw, 3),
                                QStringLiteral("20"),
                                QString::fromRawData(raw, 3),
                                QString(),
                                QString(u""_s)};
    FullProductList full;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        DeliveryElement e = element(QString::number(i), QStringLiteral("20240101"));
        e.orderNumber = orders.at(i);
        // Only items 4 and 5 get a customer order number, the null text and the empty text; the
        // others leave it absent.
        if (i >= 4)
            e.customerOrderNumber = orders.at(i);
        full.append(FullProduct::fromRepoProductAndProductDocumentation(item(std::move(e)), std::nullopt));
    }
    const auto cylinders = [](const FullProductGroups &groups) {
        QList<QStringList> out;
        for (const FullProductList &group : groups) {
            QStringList names;
            for (const FullProduct &p : group)
                names << p.cylinderNumber();
            out << names;
        }
        return out;
    };
    // Groups come in order of their first item: "20" from item 0, "202" from item 1, then the null
    // and empty texts together from item 4.
    QCOMPARE(cylinders(ProductLists::groupByOrderNumber(full)),
             (QList<QStringList>{{u"0"_s, u"2"_s}, {u"1"_s, u"3"_s}, {u"4"_s, u"5"_s}}));
    // None, a null text and "" are one group.
    QCOMPARE(cylinders(ProductLists::groupByCustomerOrderNumber(full)),
             (QList<QStringList>{{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}}));
}

void TestProductRecords::newestFirstByCodeUnit_data()
{
    // Dates by item (cylinder numbers "0", "1", ...), and the cylinder
    // numbers in the order expected: descending by code unit, equal dates
    // in their order.
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("in order already")
        << QStringList{u"20240102"_s, u"20240101"_s, u"20231231"_s} << QStringList{u"0"_s, u"1"_s, u"2"_s};
    QTest::newRow("oldest first") << QStringList{u"20231231"_s, u"20240101"_s, u"20240102"_s}
                                  << QStringList{u"2"_s, u"1"_s, u"0"_s};
    QTest::newRow("equal dates keep their order")
        << QStringList{u"20240101"_s, u"20240105"_s, u"20240101"_s, u"20240105"_s, u"20240101"_s}
        << QStringList{u"1"_s, u"3"_s, u"0"_s, u"2"_s, u"4"_s};
    // Descending by code unit, a text sorts below any longer text it begins. The order is
    // "202401019", both "20240101" in their input order, "2024010", "2024", then "".
    QTest::newRow("texts of other lengths")
        << QStringList{u"2024"_s, u"20240101"_s, u""_s, u"202401019"_s, u"2024010"_s, u"20240101"_s}
        << QStringList{u"3"_s, u"1"_s, u"5"_s, u"4"_s, u"0"_s, u"2"_s};
    // The whole text is compared, not only eight characters: 11:00, then 10:00, then 09:00.
    QTest::newRow("beyond eight characters")
        << QStringList{u"2024-01-01T10:00"_s, u"2024-01-01T09:00"_s, u"2024-01-01T11:00"_s}
        << QStringList{u"2"_s, u"0"_s, u"1"_s};
    QTest::newRow("letters and a zero character")
        << QStringList{u"a"_s, u"Z"_s, QString(u"a\0"_s), u"\u00e9"_s}
        << QStringList{u"3"_s, u"2"_s, u"0"_s, u"1"_s};
}

// The mapping and the re-sort of a list must both order this way, also for
// equal dates that are separate strings, or views of one buffer at other
// lengths.
void TestProductRecords::newestFirstByCodeUnit()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, expected);
    static const QChar raw[] = {u'2', u'0', u'2', u'4', u'0', u'1', u'0', u'1', u'9'};
    QList<DeliveryElement> elements;
    for (qsizetype i = 0; i < dates.size(); ++i) {
        // Odd positions get a copy built from the characters. Even positions whose text begins the
        // shared buffer become views of it. Equal dates therefore arrive both as separate texts
        // and as views at other lengths.
        QString date = dates.at(i);
        // Every other date as a text of its own, or a view of the shared buffer.
        if (i % 2)
            date = QString(date.constData(), date.size());
        else if (QStringView(raw, date.size()) == date && date.size() <= 9)
            date = QString::fromRawData(raw, date.size());
        elements.append(element(QString::number(i), date));
    }
    const auto cylinders = [](const RepoProductList &products) {
        QStringList out;
        for (const RepoProduct &p : products)
            out << p.cylinderNumber();
        return out;
    };
    // The mapping must give the expected order.
    QCOMPARE(cylinders(ProductLists::fromDeliveries(elements)), expected);
    RepoProductList unsorted;
    for (const DeliveryElement &e : elements)
        unsorted.append(item(e));
    // Items built one by one keep input order until sortNewestFirst runs, which must give the same
    // order as the mapping.
    ProductLists::sortNewestFirst(unsorted);
    QCOMPARE(cylinders(unsorted), expected);
}

void TestProductRecords::textForms()
{
    const auto e = element(QStringLiteral("C1"), QStringLiteral("20230101"));
    // An absent optional prints as null.
    const QString repoText = item(e).toString();
    QVERIFY(repoText.startsWith(
        QStringLiteral("RepoProduct{materialNumber: 102532101, cylinderFillingStatus: null")));
    // uniqueOrderID and remark print last.
    QVERIFY(repoText.endsWith(QStringLiteral(", uniqueOrderID: -bc-_C1_20230101, remark: null}")));
    auto full = element(QStringLiteral("C2"), QStringLiteral("20230102"), QStringLiteral("B2"));
    full.cylinderFillingStatus = QStringLiteral("1");
    full.direction = true;
    full.lablineMixtureName = QStringLiteral("mix");
    full.orderDate = QStringLiteral("20221231");
    full.remark = QStringLiteral("r");
    // Fields print in a fixed order, with direction as true, dates raw and the computed ID
    // "B2_C2_20230102".
    QCOMPARE(item(full).toString(),
             QStringLiteral(
                 "RepoProduct{materialNumber: 102532101, cylinderFillingStatus: 1, "
                 "cylinderInUseStatus: null, materialName: null, direction: true, cylinderVolume: null, "
                 "cylinderValve: null, orderItemNumber: null, shipTo: 4711, deliveryDate: 20230102, "
                 "cylinderNumber: C2, carrierGas: null, SG_UNIQUE: null, orderNumber: O1, "
                 "deliverNoteNumber: N1, customerOrderNumber: null, lablineMixtureName: mix, "
                 "barCode: B2, testDate: null, VALDATE: null, expirationDate: null, "
                 "productionDate: null, CUSTBARCODE: null, orderDate: 20221231, "
                 "uniqueOrderID: B2_C2_20230102, remark: r}"));
    // FullProduct prints the dates in display form but the ID raw. It also adds the eight document
    // fields, null without documentation, before uniqueOrderID.
    QCOMPARE(FullProduct::fromRepoProductAndProductDocumentation(item(full), std::nullopt).toString(),
             QStringLiteral(
                 "FullProduct{materialNumber: 102532101, cylinderFillingStatus: 1, "
                 "cylinderInUseStatus: null, materialName: null, direction: true, cylinderVolume: null, "
                 "cylinderValve: null, orderItemNumber: null, shipTo: 4711, "
                 "deliveryDate: 02-01\u200B-2023, "
                 "cylinderNumber: C2, carrierGas: null, SG_UNIQUE: null, orderNumber: O1, "
                 "deliverNoteNumber: N1, customerOrderNumber: null, lablineMixtureName: mix, "
                 "barCode: B2, testDate: null, VALDATE: null, expirationDate: null, "
                 "productionDate: null, CUSTBARCODE: null, orderDate: 31-12\u200B-2022, "
                 "certificateOfAnalysisName: null, certificateOfAnalysisUrl: null, "
                 "safetyDataSheetName: null, safetyDataSheetUrl: null, calibrationCertificateName: null, "
                 "calibrationCertificateUrl: null, productDataSheetName: null, productDataSheetUrl: null, "
                 "uniqueOrderID: B2_C2_20230102, remark: r}"));
    const QString fullText =
        FullProduct::fromRepoProductAndProductDocumentation(item(e), std::nullopt).toString();
    QVERIFY(fullText.startsWith(QStringLiteral("FullProduct{materialNumber: 102532101, ")));
    QVERIFY(fullText.contains(
        QStringLiteral(", productDataSheetUrl: null, uniqueOrderID: -bc-_C1_20230101, remark: null}")));
    QVERIFY(fullText.contains(QStringLiteral(", SG_UNIQUE: null, ")));
    // A placeholder prints its material number, an empty SG_UNIQUE as nothing after the colon, and
    // the number it was given as its date.
    QVERIFY(
        ProductDocumentation::placeholder(u"M"_s, u""_s, 5)
            .toString()
            .endsWith(QStringLiteral("productDataSheetUrl: null, materialNumber: M, SG_UNIQUE: , date: 5}")));
    SimpleProduct simple;
    simple.materialName = QStringLiteral("Argon");
    // A default SimpleProduct prints its type as SimpleProductType.normal and an unset composition
    // as null.
    QVERIFY(simple.toString().startsWith(QStringLiteral(
        "SimpleProduct{type: SimpleProductType.normal, composition: null, materialName: Argon")));
}

KESTRIO_TEST_GUILESS_MAIN(TestProductRecords)
#include "tst_product_records.moc"
