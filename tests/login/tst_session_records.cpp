/*
 * Tests UserData's JSON text form and its role checks. toJsonText writes every key in a fixed
 * order, with null for each unset optional and [] for an empty list. fromJsonText reads that back,
 * accepts other key orders, unknown keys and absent or null optional keys, and rejects wrong
 * shapes or types with a non-empty error. isCustomerUser and isQelvoUser are decided only by exact
 * role names, and toString's readable form is pinned literally.
 */
#include "common/user/user_data.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

UserData fullUser()
{
    // Every field is set, including a quoted customer name, non-ASCII street and city, and a role
    // without a name, so writing and a round trip cover escaping and nulls.
    UserData user;
    user.email = QStringLiteral("anna@example.com");
    user.customerNumber = QStringLiteral("0012345678");
    user.customerName = QStringLiteral("Gase \"Nord\" GmbH");
    Organisation organisation;
    organisation.name = QStringLiteral("DE01");
    ShipToParty party;
    party.name1 = QStringLiteral("Werk 1");
    party.street = QStringLiteral("Hauptstraße");
    party.houseNumber = QStringLiteral("5a");
    party.postCode = QStringLiteral("12345");
    party.city = QStringLiteral("Köln");
    party.shipTo = QStringLiteral("500100");
    organisation.shipToParties = QList<ShipToParty>{party};
    user.organisation = organisation;
    // The second role has no name and is written as {"name":null}.
    user.roles = QList<Role>{Role{QStringLiteral("EOrderCustomer")}, Role{std::nullopt}};
    user.prohibitOrder = true;
    user.demoUser = false;
    user.selectedShipToParties = QStringList{QStringLiteral("500100")};
    return user;
}

} // namespace

class TestSessionRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void writesEveryKeyInOrder()
    {
        const QByteArray expected =
            "{\"email\":\"anna@example.com\",\"customerNumber\":\"0012345678\","
            "\"customerName\":\"Gase \\\"Nord\\\" GmbH\","
            R"("organisation":{"name":"DE01","shipToParties":[{"name1":"Werk 1","name2":null,"street":"Hauptstraße",)"
            R"("houseNumber":"5a","postCode":"12345","city":"Köln","shipTo":"500100"}]},)"
            R"("roles":[{"name":"EOrderCustomer"},{"name":null}],"prohibitOrder":true,"demoUser":false,)"
            R"("selectedShipToParties":["500100"]})";
        QCOMPARE(fullUser().toJsonText(), expected);
    }

    void writesNullsForAUserWithoutOrganisation()
    {
        UserData user;
        user.email = QStringLiteral("a@b.c");
        user.customerNumber = QStringLiteral("1");
        // Unset optionals are written as null, while prohibitOrder, a plain bool, is written as
        // false.
        QCOMPARE(user.toJsonText(),
                 QByteArray(
                     R"({"email":"a@b.c","customerNumber":"1","customerName":null,"organisation":null,)"
                     R"("roles":null,"prohibitOrder":false,"demoUser":null,"selectedShipToParties":null})"));

        // An empty selection is written as [] rather than null, and an empty organisation writes
        // its own keys as null.
        user.selectedShipToParties = QStringList();
        user.organisation = Organisation{};
        QVERIFY(user.toJsonText().contains(R"("organisation":{"name":null,"shipToParties":null})"));
        QVERIFY(user.toJsonText().endsWith(R"("selectedShipToParties":[]})"));
    }

    void readsBackWhatItWrote_data()
    {
        QTest::addColumn<bool>("withOrganisation");
        QTest::addColumn<bool>("marked");
        QTest::newRow("full") << true << false;
        QTest::newRow("no organisation") << false << false;
        // The third row puts U+FEFF at the start of texts, and once after a newline, to show these
        // marks survive a round trip unchanged.
        QTest::newRow("texts that start with U+FEFF") << true << true;
    }

    void readsBackWhatItWrote()
    {
        QFETCH(bool, withOrganisation);
        QFETCH(bool, marked);
        UserData user = fullUser();
        if (marked) {
            const QString mark(QChar(0xFEFF));
            user.email = mark + user.email;
            user.customerName = mark;
            user.selectedShipToParties = QStringList{mark + QStringLiteral("1"), QStringLiteral("\n") + mark};
        }
        if (!withOrganisation) {
            user.organisation.reset();
            // Without an organisation the selection becomes an empty list, which must read back as
            // empty rather than absent.
            user.selectedShipToParties = QStringList();
        }
        QString error;
        // On failure the reader fills error, which QVERIFY2 prints.
        const std::optional<UserData> read = UserData::fromJsonText(user.toJsonText(), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, user);
        // An empty selection stays distinct from none.
        QCOMPARE(read->selectedShipToParties.has_value(), user.selectedShipToParties.has_value());
    }

    void readsLenientlyWhereAllowed()
    {
        // Keys in another order, unknown keys, absent and null optional keys.
        const QByteArray text = R"({"prohibitOrder":false,"extra":[1,2],"customerNumber":"7",)"
                                R"("organisation":{"shipToParties":[{"shipTo":"9","other":1}]},)"
                                R"("demoUser":null,"email":"x@y.z"})";
        QString error;
        const std::optional<UserData> user = UserData::fromJsonText(text, &error);
        QVERIFY2(user, qPrintable(error));
        QCOMPARE(user->email, QStringLiteral("x@y.z"));
        QCOMPARE(user->customerNumber, QStringLiteral("7"));
        // An absent customerName, a null demoUser, absent roles and an absent selection all read
        // back as empty optionals.
        QVERIFY(!user->customerName);
        QVERIFY(!user->demoUser);
        QVERIFY(!user->roles);
        QVERIFY(!user->selectedShipToParties);
        QVERIFY(user->organisation);
        // An organisation without a name is still read, and a party holding only shipTo is kept
        // while its unknown key is ignored.
        QVERIFY(!user->organisation->name);
        QCOMPARE(user->organisation->shipToParties->size(), 1);
        QCOMPARE(user->organisation->shipToParties->at(0).shipTo, QStringLiteral("9"));
    }

    void rejectsBadFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Each row ends with the required prohibitOrder, so it differs from a valid text only in
        // the part being broken.
        const QByteArray tail = R"("prohibitOrder":false})";
        // email and customerNumber must be strings and prohibitOrder a bool: absent, null, 0 or
        // "false" are all rejected. Optional keys may be null but not of a wrong type, and null or
        // mistyped array elements are rejected too.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not json") << QByteArray("userData");
        QTest::newRow("truncated") << QByteArray(R"({"email":"a","customerNumber":"1","prohibitOrder":fal)");
        QTest::newRow("array") << QByteArray(R"([{"email":"a","customerNumber":"1","prohibitOrder":false}])");
        QTest::newRow("string") << QByteArray(R"("text")");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("email missing") << QByteArray(R"({"customerNumber":"1",)" + tail);
        QTest::newRow("email null") << QByteArray(R"({"email":null,"customerNumber":"1",)" + tail);
        QTest::newRow("email number") << QByteArray(R"({"email":5,"customerNumber":"1",)" + tail);
        QTest::newRow("customerNumber missing") << QByteArray(R"({"email":"a",)" + tail);
        QTest::newRow("customerNumber number") << QByteArray(R"({"email":"a","customerNumber":1,)" + tail);
        QTest::newRow("prohibitOrder missing") << QByteArray(R"({"email":"a","customerNumber":"1"})");
        QTest::newRow("prohibitOrder null")
            << QByteArray(R"({"email":"a","customerNumber":"1","prohibitOrder":null})");
        QTest::newRow("prohibitOrder text")
            << QByteArray(R"({"email":"a","customerNumber":"1","prohibitOrder":"false"})");
        QTest::newRow("prohibitOrder number")
            << QByteArray(R"({"email":"a","customerNumber":"1","prohibitOrder":0})");
        QTest::newRow("customerName number")
            << QByteArray(R"({"email":"a","customerNumber":"1","customerName":3,)" + tail);
        QTest::newRow("demoUser text")
            << QByteArray(R"({"email":"a","customerNumber":"1","demoUser":"true",)" + tail);
        QTest::newRow("organisation array")
            << QByteArray(R"({"email":"a","customerNumber":"1","organisation":[],)" + tail);
        QTest::newRow("organisation name number")
            << QByteArray(R"({"email":"a","customerNumber":"1","organisation":{"name":1},)" + tail);
        QTest::newRow("shipToParties object")
            << QByteArray(R"({"email":"a","customerNumber":"1","organisation":{"shipToParties":{}},)" + tail);
        QTest::newRow("shipToParty null element") << QByteArray(
            R"({"email":"a","customerNumber":"1","organisation":{"shipToParties":[null]},)" + tail);
        QTest::newRow("shipTo number") << QByteArray(
            R"({"email":"a","customerNumber":"1","organisation":{"shipToParties":[{"shipTo":5}]},)" + tail);
        QTest::newRow("roles object")
            << QByteArray(R"({"email":"a","customerNumber":"1","roles":{},)" + tail);
        QTest::newRow("role text element")
            << QByteArray(R"({"email":"a","customerNumber":"1","roles":["EOrderCustomer"],)" + tail);
        QTest::newRow("role name flag")
            << QByteArray(R"({"email":"a","customerNumber":"1","roles":[{"name":true}],)" + tail);
        QTest::newRow("selection text")
            << QByteArray(R"({"email":"a","customerNumber":"1","selectedShipToParties":"500100",)" + tail);
        QTest::newRow("selection number element")
            << QByteArray(R"({"email":"a","customerNumber":"1","selectedShipToParties":[500100],)" + tail);
        QTest::newRow("selection null element")
            << QByteArray(R"({"email":"a","customerNumber":"1","selectedShipToParties":[null],)" + tail);
    }

    void rejectsBadFiles()
    {
        QFETCH(QByteArray, text);
        QString error;
        QVERIFY(!UserData::fromJsonText(text, &error));
        // Every rejection explains itself in error.
        QVERIFY(!error.isEmpty());
    }

    void rolesDecideTheKindOfUser_data()
    {
        // Customer means a role named exactly EOrderCustomer or EOrderKeyUser, and qelvo means
        // qelvoCustomer or qelvoKeyUser. Case matters, unnamed roles count for neither, and a user
        // can be both.
        QTest::addColumn<std::optional<QList<Role>>>("roles");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("qelvo");
        auto roles = [](std::initializer_list<const char *> names) {
            QList<Role> list;
            for (const char *name : names)
                list.append(Role{name ? std::optional<QString>(QString::fromLatin1(name)) : std::nullopt});
            return std::optional<QList<Role>>(list);
        };
        QTest::newRow("none") << std::optional<QList<Role>>() << false << false;
        QTest::newRow("empty") << roles({}) << false << false;
        QTest::newRow("customer") << roles({"EOrderCustomer"}) << true << false;
        QTest::newRow("key user") << roles({"other", "EOrderKeyUser"}) << true << false;
        QTest::newRow("other case") << roles({"eordercustomer", "EORDERKEYUSER"}) << false << false;
        QTest::newRow("qelvo customer") << roles({"qelvoCustomer"}) << false << true;
        QTest::newRow("qelvo key user") << roles({nullptr, "qelvoKeyUser"}) << false << true;
        QTest::newRow("both") << roles({"qelvoKeyUser", "EOrderCustomer"}) << true << true;
        QTest::newRow("unnamed") << roles({nullptr}) << false << false;
    }

    void rolesDecideTheKindOfUser()
    {
        QFETCH(std::optional<QList<Role>>, roles);
        QFETCH(bool, customer);
        QFETCH(bool, qelvo);
        UserData user;
        user.roles = roles;
        QCOMPARE(user.isCustomerUser(), customer);
        QCOMPARE(user.isQelvoUser(), qelvo);
    }

    void textForm()
    {
        UserData user;
        user.email = QStringLiteral("a@b.c");
        user.customerNumber = QStringLiteral("1");
        user.roles = QList<Role>{Role{QStringLiteral("r")}};
        user.selectedShipToParties = QStringList{QStringLiteral("1"), QStringLiteral("2")};
        // toString writes null for unset optionals, lists in brackets joined by ", ", and each
        // role as Role(name: ...).
        QCOMPARE(user.toString(),
                 QStringLiteral(
                     "UserData(email: a@b.c, customerNumber: 1, customerName: null, organisation: null, "
                     "roles: [Role(name: r)], prohibitOrder: false, demoUser: null, "
                     "selectedShipToParties: [1, 2])"));
    }
};

KESTRIO_TEST_MAIN(TestSessionRecords)
#include "tst_session_records.moc"
