/*
 * Checks DeliveriesAnswerReader::read against throughRecords from the fuzzing entries, which reads
 * the same body through the record serializers. For each body, both must agree on whether it is
 * refused, on notJson and on every element. The helpers item() and answerOf() build bodies of the
 * form {"container":[...]}. The tables run from full answers through odd but valid JSON to
 * malformed and mistyped bodies. Two further tests check that repeated text values share storage
 * and that every key lands in its own field.
 */
#include "api/strategies/live/deliveries_answer_reader.h"
#include "fuzz/entries/deliveries_record_path.h"
#include "ostrel_api/serializers.h"
#include "platform/json/json_reader.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;
using kestrio::fuzz::throughRecords;

namespace {

// Only the barcode, delivery date, delivery number, customer barcode and cylinder number depend on
// i; the delivery date ends in i % 9 + 1, so item(1) has "20230102". All other values are the same
// in every item, and extra is spliced in before the closing brace, so it can repeat a key.
QByteArray item(int i, const QByteArray &extra = {})
{
    const QByteArray n = QByteArray::number(i);
    return R"({"SHIPTO":"0040001","MAT":"102532101","MATNAME":"Argon 4.6","SG_UNIQUE":"SG7","SG_NAME":"mix",)"
           R"("BARCODE":"5400)"
           + n
           + R"(","TESTDATE":"20190101","VALDATE":"20290101","SG_VALDATE":"20250101",)"
             R"("PRODDATE":"20230101","DELDATE":"2023010)"
           + QByteArray::number(i % 9 + 1) + R"(","DELNUMBER":"80)" + n
           + R"(","ORDERNUMBER":"30001","DIRECTION":true,"CUSTBARCODE":"CB)" + n
           + R"(","ORDERITEM":"000010","ORDERDATE":"20221230","CYLSTATUS":"1","INUSE_STATUS":"0","REMARK":"r",)"
             R"("CYLNUM":"D)"
           + n + R"(","VALVE":"DIN 477 No. 6","VOLUME":"50","CARRIER":"N2","CUST_ORDER":"PO-1")" + extra
           + "}";
}

// Items are joined with commas and no trailing comma, and the result is wrapped in the container
// object.
QByteArray answerOf(const QList<QByteArray> &items)
{
    QByteArray body = R"({"container":[)";
    for (qsizetype i = 0; i < items.size(); ++i)
        body += (i ? "," : "") + items.at(i);
    return body + "]}";
}

} // namespace

class DeliveriesAnswerReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void agreesWithTheRecordReader_data();
    void agreesWithTheRecordReader();
    void agreesOnDamagedAnswers_data();
    void agreesOnDamagedAnswers();
    void sharesRepeatedTexts();
    void readsEveryKeyIntoItsField();
};

void DeliveriesAnswerReaderTest::agreesWithTheRecordReader_data()
{
    QTest::addColumn<QByteArray>("body");
    // The six required keys are SHIPTO, ORDERNUMBER, MAT, DELNUMBER, DELDATE and CYLNUM. An item
    // lacking one of them is dropped, without refusing the whole answer.
    QTest::addColumn<int>("items"); // -1: refused

    const QByteArray required =
        R"("SHIPTO":"1","ORDERNUMBER":"o","MAT":"m","DELNUMBER":"d","DELDATE":"20230101","CYLNUM":"c")";
    const auto one = [&](const QByteArray &members) { return answerOf({"{" + members + "}"}); };

    QTest::newRow("full items") << answerOf({item(1), item(2), item(3)}) << 3;
    // U+FEFF is a character like any other: "\uFEFFcontainer" is not the list.
    QTest::newRow("byte-order mark before a key")
        << QByteArray::fromHex("7b22efbbbf636f6e7461696e6572223a5b355d7d") << 0;
    // Byte-order marks inside values are kept as characters, and the item is still read.
    QTest::newRow("byte-order mark before texts")
        << one("\"SHIPTO\":\"\xEF\xBB\xBF"
               "1\",\"ORDERNUMBER\":\"\xEF\xBB\xBFo\",\"MAT\":\"m\",\"DELNUMBER\":\"d\","
               "\"DELDATE\":\"20230101\",\"CYLNUM\":\"\xEF\xBB\xBF\xC3\xA9\",\"REMARK\":\"\\n\xEF\xBB\xBFr\"")
        << 1;
    QTest::newRow("only the required keys") << one(required) << 1;
    // An empty, missing or null list yields no items, not a refusal.
    QTest::newRow("empty list") << QByteArray(R"({"container":[]})") << 0;
    QTest::newRow("no list") << QByteArray("{}") << 0;
    QTest::newRow("null list") << QByteArray(R"({"container":null})") << 0;
    QTest::newRow("whitespace everywhere") << QByteArray(" {\n \"container\" : [ { \"SHIPTO\" : \"1\" , "
                                                         "\"ORDERNUMBER\":\"o\",\"MAT\":\"m\",\"DELNUMBER\":"
                                                         "\"d\",\"DELDATE\":\"x\",\"CYLNUM\":\"c\" } ] }\n")
                                           << 1;
    // Two rows per required key: with the key renamed, that item is dropped and the full item
    // beside it stays; with the key null, the only item is dropped.
    for (const char *key : {"SHIPTO", "ORDERNUMBER", "MAT", "DELNUMBER", "DELDATE", "CYLNUM"}) {
        QByteArray without = required;
        without.replace(QByteArray("\"" + QByteArray(key) + "\":\""),
                        QByteArray("\"other_" + QByteArray(key) + "\":\""));
        QTest::addRow("item without %s is left out", key) << answerOf({item(1), "{" + without + "}"}) << 1;
        QByteArray nulled = required;
        // The key gets a null and its old value moves under x_KEY, so the object stays valid JSON;
        // for example, "MAT":"m" becomes "MAT":null,"x_MAT":"m".
        nulled.replace(QByteArray("\"" + QByteArray(key) + "\":"),
                       QByteArray("\"" + QByteArray(key) + "\":null,\"x_" + QByteArray(key) + "\":"));
        QTest::addRow("null %s is left out", key) << one(nulled) << 0;
    }
    QTest::newRow("null optional values")
        << one(required + R"(,"MATNAME":null,"DIRECTION":null,"REMARK":null)") << 1;
    QTest::newRow("empty texts") << one(required + R"(,"MATNAME":"","CARRIER":"","BARCODE":"")") << 1;
    // Unknown keys are skipped whatever their type or nesting, even when a nested object holds a
    // known key name.
    QTest::newRow("unknown keys of every kind")
        << one(required + R"(,"X":[1,{"a":[true,null]}],"Y":-2.5e3,"Z":{"MAT":5},"W":"w")") << 1;
    QTest::newRow("escaped key names a field") << one(required + R"(,"M\u0041TNAME":"Argon")") << 1;
    QTest::newRow("escaped and long texts")
        << one(required + R"(,"MATNAME":"Line\nbreak \"quoted\" \u00e9\ud83d\ude00","SG_NAME":")"
               + QByteArray(90, 'n')
               + R"(","REMARK":"caf)"
                 "\xC3\xA9"
                 R"(")")
        << 1;
    // Across repeated keys the last value counts. A wrong type is refused only when it comes last
    // (-1 below), and a later valid value covers an earlier wrong one.
    QTest::newRow("repeated key: last value counts")
        << one(required + R"(,"MATNAME":"a","MATNAME":"b")") << 1;
    QTest::newRow("repeated key: null after a value")
        << one(required + R"(,"MATNAME":"a","MATNAME":null)") << 1;
    QTest::newRow("repeated required key: null last") << one(required + R"(,"MAT":null)") << 0;
    QTest::newRow("repeated key: wrong type first") << one(R"("MAT":5,)" + required) << 1;
    QTest::newRow("repeated key: wrong type last") << one(required + R"(,"MAT":5)") << -1;
    QTest::newRow("repeated direction: text then flag")
        << one(required + R"(,"DIRECTION":"x","DIRECTION":false)") << 1;
    // For repeated lists the last one counts, so a spoilt last list refuses the answer even when
    // the first was valid.
    QTest::newRow("repeated list: last counts")
        << QByteArray(R"({"container":[{"MAT":1}],"container":[]})") << 0;
    QTest::newRow("repeated list: spoilt last")
        << QByteArray(R"({"container":[],"container":[{"MAT":1}]})") << -1;
    // The second list's values are numbered anew, also those the first had.
    QTest::newRow("repeated list: both read, the last counts")
        << QByteArray(R"({"container":[)" + item(1) + "," + item(2) + R"(],"container":[)" + item(3) + ","
                      + item(1, R"(,"MATNAME":"Argon 5.0")") + "]}")
        << 2;
    QTest::newRow("one value plain and escaped")
        << answerOf({item(1), item(2, R"(,"MATNAME":"Argon 4.6","SHIPTO":"0040001")"), item(3)}) << 3;
    QTest::newRow("items with and without the other keys")
        << answerOf({"{" + required + "}", item(1), "{" + required + "}", item(2, R"(,"REMARK":null)")}) << 4;
    QTest::newRow("repeated list: null last")
        << QByteArray(R"({"container":[{"MAT":1}],"container":null})") << 0;
    // A value of the wrong type on a known key refuses the whole answer, even in an item that
    // would be dropped for lacking required keys.
    QTest::newRow("text where a flag belongs") << one(required + R"(,"DIRECTION":"true")") << -1;
    QTest::newRow("number where a text belongs") << one(required + R"(,"VOLUME":50)") << -1;
    QTest::newRow("object where a text belongs") << one(required + R"(,"REMARK":{})") << -1;
    QTest::newRow("wrong type in an item left out") << one(R"("MAT":"m","VOLUME":50)") << -1;
    QTest::newRow("null in the list") << QByteArray(R"({"container":[null]})") << -1;
    QTest::newRow("text in the list") << QByteArray(R"({"container":["x"]})") << -1;
    QTest::newRow("list is an object") << QByteArray(R"({"container":{}})") << -1;
    QTest::newRow("answer is a list") << QByteArray("[]") << -1;
    QTest::newRow("answer is a text") << QByteArray(R"("ok")") << -1;
    QTest::newRow("other keys around the list")
        << QByteArray(R"({"a":1,"container":[{)" + required + R"(}],"b":[null]})") << 1;
    // The trailing comma makes the body invalid JSON, and that refusal must win over the wrong
    // type that comes first.
    QTest::newRow("not JSON after a wrong type")
        << QByteArray(R"({"container":[{"MAT":5},{"MAT":"m"},]})") << -1;
    // An out-of-range number refuses the answer even under a key that is otherwise ignored.
    QTest::newRow("number out of range in an unknown key") << one(required + R"(,"N":1e999)") << -1;
    QTest::newRow("invalid UTF-8 in a value") << one(required + ",\"MATNAME\":\"a\xFF\"") << -1;
    QTest::newRow("invalid UTF-8 in a key") << one(required + ",\"MAT\xFF\":\"a\"") << -1;
    // The nesting limit lies between these two depths; the outer object, the list and the item add
    // levels of their own.
    QTest::newRow("deep unknown value")
        << one(required + R"(,"D":)" + QByteArray(250, '[') + QByteArray(250, ']')) << 1;
    QTest::newRow("too deep unknown value")
        << one(required + R"(,"D":)" + QByteArray(260, '[') + QByteArray(260, ']')) << -1;
    QTest::newRow("text after the answer") << QByteArray(R"({"container":[]} x)") << -1;
    QTest::newRow("truncated") << answerOf({item(1), item(2)}).chopped(3) << -1;
    QTest::newRow("HTML") << QByteArray("<html>502 Bad Gateway</html>") << -1;
}

void DeliveriesAnswerReaderTest::agreesWithTheRecordReader()
{
    QFETCH(QByteArray, body);
    QFETCH(int, items);
    const DeliveriesAnswer expected = throughRecords(body);
    const DeliveriesAnswer answer = DeliveriesAnswerReader::read(body);
    // Refusal is counted as -1, and the table's count is checked against the record reader.
    QCOMPARE(expected.elements ? int(expected.elements->size()) : -1, items);
    QCOMPARE(answer.notJson, expected.notJson);
    QCOMPARE(answer.elements.has_value(), expected.elements.has_value());
    // The error text is empty exactly when elements were read.
    QCOMPARE(answer.error.isEmpty(), answer.elements.has_value());
    if (expected.elements) {
        for (qsizetype i = 0; i < expected.elements->size(); ++i)
            QCOMPARE(answer.elements->at(i).toString(), expected.elements->at(i).toString());
        QVERIFY(*answer.elements == *expected.elements);
    }
}

// Damage that moves an answer across the line between read and refused: both
// readers must agree on every one. Random damage of the same answer is the
// deliveries fuzzing target's work (its seeds hold this answer).
void DeliveriesAnswerReaderTest::agreesOnDamagedAnswers_data()
{
    QTest::addColumn<QByteArray>("body");

    const QByteArray base = answerOf(
        {item(1), item(2, R"(,"EXTRA":[1,2.5,null],"MAT":"9")"),
         R"({"SHIPTO":"1","ORDERNUMBER":"o","MAT":"m","DELNUMBER":"d","DELDATE":"x","CYLNUM":"c","DIRECTION":false})",
         item(3, R"(,"REMARK":"a\"b\u00e9")")});
    // Replaces the first occurrence only. A pattern that is missing aborts the run, so no row
    // silently tests the undamaged base.
    const auto replaced = [&](const QByteArray &from, const QByteArray &to) {
        QByteArray body = base;
        const qsizetype at = body.indexOf(from);
        if (at < 0)
            qFatal("no %s in the answer", from.constData());
        return body.replace(at, from.size(), to);
    };

    QTest::newRow("undamaged") << base;
    QTest::newRow("cut in an item") << base.left(base.size() / 2);
    QTest::newRow("last brace dropped") << base.chopped(1);
    QTest::newRow("comma between items dropped") << replaced("},{", "}{");
    QTest::newRow("comma before the end") << replaced("]}", ",]}");
    QTest::newRow("blanks between tokens") << replaced(R"(":")", R"(" : ")");
    QTest::newRow("closing quote of a text dropped") << replaced(R"("Argon 4.6")", R"("Argon 4.6)");
    QTest::newRow("true cut short") << replaced("true", "tru");
    QTest::newRow("fraction without digits") << replaced("2.5", "2.e");
    QTest::newRow("minus zero") << replaced("2.5", "-0");
    QTest::newRow("required key misspelt") << replaced("SHIPTO", "SHIPTQ");
    QTest::newRow("key given twice") << replaced(R"("MAT":"9")", R"("MAT":"9","MAT":"10")");
    QTest::newRow("byte that is no UTF-8") << replaced("Argon", "Ar\xFFgon");
    QTest::newRow("escape with a bad digit") << replaced("\\u00e9", "\\u00g9");
    QTest::newRow("escaped quote unescaped") << replaced("a\\\"b", "a\"b");
    QTest::newRow("text null") << replaced(R"("REMARK":"r")", R"("REMARK":null)");
    QTest::newRow("text a number") << replaced(R"("VOLUME":"50")", R"("VOLUME":50)");
    QTest::newRow("item doubled") << replaced("},{", "}," + item(1) + ",{");
    QTest::newRow("list an object") << replaced(R"("EXTRA":[1,2.5,null])", R"("EXTRA":{"1":2.5})");
}

// Only notJson, refusal and the elements themselves are compared, as the damaged rows have no
// fixed item count.
void DeliveriesAnswerReaderTest::agreesOnDamagedAnswers()
{
    QFETCH(QByteArray, body);
    const DeliveriesAnswer expected = throughRecords(body);
    const DeliveriesAnswer answer = DeliveriesAnswerReader::read(body);
    QCOMPARE(answer.notJson, expected.notJson);
    QCOMPARE(answer.elements.has_value(), expected.elements.has_value());
    if (expected.elements)
        QVERIFY(*answer.elements == *expected.elements);
}

// Equal texts in different items must point to the same storage: material name, ship-to and
// VALDATE are identical in all three items. The fields that vary still differ, e.g. item 2 has
// CYLNUM "D2" and item 3 has barcode "54003".
void DeliveriesAnswerReaderTest::sharesRepeatedTexts()
{
    const DeliveriesAnswer answer = DeliveriesAnswerReader::read(answerOf({item(1), item(2), item(3)}));
    QVERIFY(answer.elements);
    const DeliveryElements &e = *answer.elements;
    QCOMPARE(e.size(), 3);
    QCOMPARE(e.at(1).materialName->constData(), e.at(0).materialName->constData());
    QCOMPARE(e.at(2).shipTo.constData(), e.at(0).shipTo.constData());
    QCOMPARE(e.at(2).VALDATE->constData(), e.at(0).VALDATE->constData());
    QCOMPARE(e.at(1).cylinderNumber, u"D2"_s);
    QCOMPARE(e.at(2).barCode, u"54003"_s);
}

// Every key with a value of its own, so that a key read into the wrong field,
// or a field written under another name or place, shows in the text form.
void DeliveriesAnswerReaderTest::readsEveryKeyIntoItsField()
{
    // The keys come in roughly the reverse of the text form's order, so their position does not
    // help a reader that puts a value in the wrong field.
    const QByteArray body = answerOf({QByteArray(
        R"({"CUST_ORDER":"po","CARRIER":"car","VOLUME":"vol","VALVE":"valve","CYLNUM":"cyl","REMARK":"rem",)"
        R"("INUSE_STATUS":"use","CYLSTATUS":"fill","ORDERDATE":"od","ORDERITEM":"item","CUSTBARCODE":"cbc",)"
        R"("DIRECTION":false,"ORDERNUMBER":"on","DELNUMBER":"dn","DELDATE":"dd","PRODDATE":"pd",)"
        R"("SG_VALDATE":"exp","VALDATE":"val","TESTDATE":"td","BARCODE":"bc","SG_NAME":"mix",)"
        R"("SG_UNIQUE":"sg","MATNAME":"name","MAT":"mat","SHIPTO":"ship"})")});
    const QString expected =
        u"DeliveryElement{materialNumber: mat, cylinderFillingStatus: fill, "
        u"cylinderInUseStatus: use, materialName: name, direction: false, "
        u"cylinderVolume: vol, cylinderValve: valve, orderItemNumber: item, shipTo: ship, "
        u"deliveryDate: dd, cylinderNumber: cyl, carrierGas: car, SG_UNIQUE: sg, "
        u"orderNumber: on, deliverNoteNumber: dn, customerOrderNumber: po, "
        u"lablineMixtureName: mix, barCode: bc, testDate: td, VALDATE: val, "
        u"expirationDate: exp, productionDate: pd, CUSTBARCODE: cbc, orderDate: od, "
        u"remark: rem}"_s;
    // Both readers must produce this same text.
    for (const DeliveriesAnswer &answer : {DeliveriesAnswerReader::read(body), throughRecords(body)}) {
        QVERIFY(answer.elements);
        QCOMPARE(answer.elements->size(), 1);
        QCOMPARE(answer.elements->at(0).toString(), expected);
    }
}

KESTRIO_TEST_GUILESS_MAIN(DeliveriesAnswerReaderTest)
#include "tst_deliveries_answer_reader.moc"
