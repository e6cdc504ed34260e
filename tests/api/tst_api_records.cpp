/*
 * Pins the exact text, JSON and equality behaviour of the API model's value types: error enums and
 * their English descriptions, cart requests, EOrder::copyWith, docs identifiers and
 * DeliveryElement's text form. Every check compares against a literal string or byte array. A
 * change in field order, key names, null handling or escaping therefore shows up as a mismatch.
 * heliumRequest() supplies one fixed cart line that several tests reuse.
 */
#include "api/model/api_error_type.h"
#include "api/model/delivery_element.h"
#include "api/model/eorder.h"
#include "api/model/error_description.h"
#include "api/model/qelvo_docs_identifier.h"
#include "api/model/request_request.h"
#include "api/model/request_result_error.h"
#include "platform/json/json_writer.h"
#include "support/registered_test.h"

#include <QTest>

using namespace kestrio;

class TestApiRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorTypeTextForms();
    void errorDescriptions_data();
    void errorDescriptions();
    void requestJsonText_data();
    void requestJsonText();
    void requestEqualityFollowsOrder();
    void requestTextForm();
    void orderCopyWithReplacesOnlyTheSalesOrganisation();
    void docsIdentifierJson();
    void deliveryElementTextForm();
};

void TestApiRecords::errorTypeTextForms()
{
    // textForm prints the enum's type name and the value name, joined by a dot.
    QCOMPARE(textForm(ApiErrorType::network), QStringLiteral("ApiErrorType.network"));
    QCOMPARE(textForm(ApiErrorType::missingAuthData), QStringLiteral("ApiErrorType.missingAuthData"));
    QCOMPARE(textForm(RequestResultError::contactNotFound),
             QStringLiteral("RequestResultError.contactNotFound"));
    // This pins the numeric value of notFound, so reordering the enumerators fails the test.
    QCOMPARE(int(ApiErrorType::notFound), 7);
}

// One row per error type with the English text it must map to.
void TestApiRecords::errorDescriptions_data()
{
    QTest::addColumn<ApiErrorType>("type");
    QTest::addColumn<QString>("english");
    QTest::newRow("network") << ApiErrorType::network << "Network error. Check your internet connection.";
    QTest::newRow("server") << ApiErrorType::server << "Server error.";
    QTest::newRow("userInput") << ApiErrorType::userInput << "Invalid credentials.";
    QTest::newRow("unknown") << ApiErrorType::unknown << "Unexpected Error.";
    QTest::newRow("forbidden") << ApiErrorType::forbidden << "Task Forbidden.";
    QTest::newRow("missingAuthData") << ApiErrorType::missingAuthData << "Authorization missing.";
    QTest::newRow("notFound") << ApiErrorType::notFound << "Not found.";
}

void TestApiRecords::errorDescriptions()
{
    QFETCH(ApiErrorType, type);
    QFETCH(QString, english);
    // none has no description; this is checked on every row because it does not depend on the
    // fetched values.
    QCOMPARE(ErrorDescription::description(ApiErrorType::none), std::nullopt);
    QCOMPARE(ErrorDescription::description(type), std::optional<QString>(english));
}

// A fixed cart line whose material name holds quotation marks, to exercise escaping, and whose
// comment and order number are null.
static CartRequest heliumRequest()
{
    CartRequest request;
    request.mat = QStringLiteral("8940");
    request.materialName = QStringLiteral("Helium \"5.0\"");
    request.SG_UNIQUE = QStringLiteral("6xxxx_1023434_01");
    request.comment = std::nullopt; // blank comments travel as null
    request.barcode = QStringLiteral("56914890");
    request.orderNumber = std::nullopt;
    request.custOrder = QStringLiteral("CU23-226");
    request.QTY = 3;
    return request;
}

void TestApiRecords::requestJsonText_data()
{
    QTest::addColumn<RequestRequest>("request");
    QTest::addColumn<QByteArray>("json");

    // Empty lists serialise as [] and empty strings as "", never as null. The braces fill the
    // fields in the order the JSON shows: requests, custom requests, comment, delivery date,
    // sold-to, ship-to.
    QTest::newRow("empty lists stay as []")
        << RequestRequest{{}, {}, QString(), QString(), QStringLiteral("123"), QString()}
        << QByteArray(R"({"requests":[],"custom_requests":[],"comment":"","deliveryDate":"",)"
                      R"("soldTo":"123","shipTo":""})");

    // Keys follow the declaration order, null optionals are written as null, inner quotes are
    // escaped, and QTY is written as a bare number.
    QTest::newRow("products and wishes")
        << RequestRequest{{heliumRequest()},        {RequestCustomRequest{QStringLiteral("Argon 6.0"), 2}},
                          QStringLiteral("urgent"), QStringLiteral("2024-03-07"),
                          QStringLiteral("123"),    QStringLiteral("000010001")}
        << QByteArray(R"({"requests":[{"mat":"8940","materialName":"Helium \"5.0\"",)"
                      R"("SG_UNIQUE":"6xxxx_1023434_01","comment":null,"barcode":"56914890",)"
                      R"("orderNumber":null,"custOrder":"CU23-226","QTY":3}],)"
                      R"("custom_requests":[{"request":"Argon 6.0","QTY":2}],"comment":"urgent",)"
                      R"("deliveryDate":"2024-03-07","soldTo":"123","shipTo":"000010001"})");
}

void TestApiRecords::requestJsonText()
{
    QFETCH(RequestRequest, request);
    QFETCH(QByteArray, json);
    QCOMPARE(request.toJsonText(), json);
}

// Equality compares the request lists in order, so the same two lines in swapped order make
// unequal requests.
void TestApiRecords::requestEqualityFollowsOrder()
{
    const CartRequest first = heliumRequest();
    CartRequest second = heliumRequest();
    second.mat = QStringLiteral("8950");

    const RequestRequest a{{first, second}, {}, QStringLiteral("c"), {}, {}, {}};
    const RequestRequest b{{first, second}, {}, QStringLiteral("c"), {}, {}, {}};
    const RequestRequest swapped{{second, first}, {}, QStringLiteral("c"), {}, {}, {}};
    QCOMPARE(a, b);
    // Equal requests must also hash equally, so that they can serve as hash keys.
    QCOMPARE(qHash(a), qHash(b));
    QVERIFY(a != swapped);

    CartRequest withEmptyComment = first;
    withEmptyComment.comment = QString();
    QVERIFY(withEmptyComment != first); // "" is not none
}

// The text form writes unset optionals as null, writes strings without quotes or escaping, and
// leaves the empty ship-to as nothing after its label.
void TestApiRecords::requestTextForm()
{
    const RequestRequest request{{heliumRequest()},    {RequestCustomRequest{QStringLiteral("wish"), 1}},
                                 QStringLiteral("c"),  QStringLiteral("2024-01-02"),
                                 QStringLiteral("42"), QString()};
    QCOMPARE(request.toString(),
             QStringLiteral("RequestRequest(requests: [CartRequest(mat: 8940, materialName: "
                            "Helium \"5.0\", SG_UNIQUE: 6xxxx_1023434_01, comment: null, "
                            "barcode: 56914890, orderNumber: null, custOrder: CU23-226, QTY: 3)], "
                            "custom_requests: [RequestCustomRequest(request: wish, QTY: 1)], "
                            "comment: c, deliveryDate: 2024-01-02, soldTo: 42, shipTo: )"));
}

// copyWith takes a sales organisation and returns a copy that differs only in vkorg, leaving the
// original unchanged.
void TestApiRecords::orderCopyWithReplacesOnlyTheSalesOrganisation()
{
    EOrder order;
    order.reference = QStringLiteral("ref");
    order.soldTo = QStringLiteral("42");
    order.city = QStringLiteral("Town");
    order.street = QStringLiteral("Main");
    order.postcode = QStringLiteral("1234");
    order.comment = QStringLiteral("c");
    order.deliveryDate = QStringLiteral("2024-01-02");
    order.items = {EOrderItem{QStringLiteral("Helium"), 2, QStringLiteral("102532101")}};
    order.shipTo = QStringLiteral("000010001");
    order.housenum = QStringLiteral("7");

    const EOrder copy = order.copyWith(QStringLiteral("0001"));
    QCOMPARE(copy.vkorg, QStringLiteral("0001"));
    EOrder expected = order;
    expected.vkorg = QStringLiteral("0001");
    QCOMPARE(copy, expected);
    // The original's vkorg stays the default empty string.
    QCOMPARE(order.vkorg, QString());
}

// The JSON uses the keys MATNUM and SG_UNIQUE, and an empty SG_UNIQUE is written as "" rather than
// null.
void TestApiRecords::docsIdentifierJson()
{
    const QelvoDocsIdentifier identifier{QStringLiteral("8940"), QString()};
    QCOMPARE(JsonWriter::write(identifier.toJson()), QByteArray(R"({"MATNUM":"8940","SG_UNIQUE":""})"));
    QCOMPARE(identifier, (QelvoDocsIdentifier{QStringLiteral("8940"), QString()}));
    QCOMPARE(qHash(identifier), qHash(QelvoDocsIdentifier{QStringLiteral("8940"), QString()}));
}

// Only the start, one middle part and the end are checked. Unset optional fields print as null,
// and the boolean prints as true.
void TestApiRecords::deliveryElementTextForm()
{
    DeliveryElement element;
    element.materialNumber = QStringLiteral("M");
    element.direction = true;
    const QString text = element.toString();
    QVERIFY(
        text.startsWith(QStringLiteral("DeliveryElement{materialNumber: M, cylinderFillingStatus: null")));
    QVERIFY(text.contains(QStringLiteral(", direction: true, ")));
    QVERIFY(text.endsWith(QStringLiteral(", remark: null}")));
}

KESTRIO_TEST_GUILESS_MAIN(TestApiRecords)
#include "tst_api_records.moc"
