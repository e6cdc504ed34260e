/*
 * Tests the cart controller through CartFixture: the identity and copy rules of cart values, how
 * additions, custom requests and failed look-ups change the cart and which messages and notices
 * they raise, how addresses follow the user, and what sending a reorder or a request checks, sends
 * and clears. Most cases build a fresh fixture, load the four stock items, drive the cart with run
 * and settle, then compare the cart state, the strategy's recorded calls and the collected
 * messages and notices. Data-driven cases take their rows from the matching _data function.
 */
#include "cart/model/comparable_index_object_equality_list.h"
#include "cart_fixture.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;

namespace {

// Material numbers from stock(); testGas and calGas are the special gases, stocked with SG7 and
// SG9, and a look-up of them must name that identifier.
const QString argon = QStringLiteral("102532101");
const QString oxygen = QStringLiteral("200300400");
const QString testGas = QStringLiteral("18901234");
const QString calGas = QStringLiteral("89551234");

} // namespace

class TestCartController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Keeps anything written to standard paths out of the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void lineAndAddressIdentity();
    void copyTellsNotGivenFromNone();
    void listsCompareInOrder();

    void additionsMergeIntoOneLine();
    void addManyMessage_data();
    void addManyMessage();
    void customRequests();
    void failedLookUpsAreTold_data();
    void failedLookUpsAreTold();
    void lateLookUpAfterReplacementChangesNothing();
    void adjustCommentAndRemove();
    void chosenAddressFollowsTheOfferedAddresses();

    void reorderComment_data();
    void reorderComment();
    void checksCallNothing_data();
    void checksCallNothing();
    void reorderSendsTheOrder();
    void requestText();
    void outcome_data();
    void outcome();
};

void TestCartController::lineAndAddressIdentity()
{
    // Without a special-gas identifier the line id is the material number plus "_nsgu_"; with one,
    // the two are joined, e.g. M1 and S9 give M1S9.
    QCOMPARE(CartEntry::makeId(QStringLiteral("M1"), std::nullopt), QStringLiteral("M1_nsgu_"));
    QCOMPARE(CartEntry::makeId(QStringLiteral("M1"), QStringLiteral("S9")), QStringLiteral("M1S9"));

    // The two parties differ only in ship-to number and name, yet their addresses share an id; the
    // addresses still compare unequal, so equality and not id tells ship-to numbers apart.
    ShipToParty a = party(QStringLiteral("1"), QStringLiteral("Main"));
    ShipToParty b = party(QStringLiteral("2"), QStringLiteral("Main"));
    b.name1 = QStringLiteral("Other name");
    QCOMPARE(CartAddress::fromShipToParty(a).id, CartAddress::fromShipToParty(b).id);
    QVERIFY(CartAddress::fromShipToParty(a) != CartAddress::fromShipToParty(b)); // ship-to numbers differ

    ShipToParty noStreet = a;
    noStreet.street.reset();
    // A missing street appears as the word null in the address text, and the id changes with it.
    QCOMPARE(CartAddress::addressText(noStreet), QStringLiteral("null 7\n4020 Linz"));
    QVERIFY(CartAddress::fromShipToParty(noStreet).id != CartAddress::fromShipToParty(a).id);
}

void TestCartController::copyTellsNotGivenFromNone()
{
    CartData data;
    data.selectedAddress = CartAddress::fromShipToParty(party(QStringLiteral("1"), QStringLiteral("Main")));
    data.emptiesReturnedCylinder = 3;
    // Fields not given to copyWith keep their values; cleared<T>() is how a caller sets one to
    // none, since an absent argument means keep.
    const CartData kept = data.copyWith({.normalOptions = QStringLiteral("x")});
    QCOMPARE(kept.selectedAddress, data.selectedAddress);
    QCOMPARE(kept.emptiesReturnedCylinder, std::optional<int>(3));
    const CartData clearedCopy =
        data.copyWith({.selectedAddress = cleared<CartAddress>(), .emptiesReturnedCylinder = cleared<int>()});
    QVERIFY(!clearedCopy.selectedAddress);
    QVERIFY(!clearedCopy.emptiesReturnedCylinder);
    // A cleared field prints as null in toString.
    QVERIFY(clearedCopy.toString().contains(QStringLiteral("selectedAddress: null")));
}

void TestCartController::listsCompareInOrder()
{
    CartEntry one{CartProduct{.materialNumber = QStringLiteral("A")}, QStringLiteral("A_nsgu_"), 1,
                  std::nullopt};
    CartEntry two{CartProduct{.materialNumber = QStringLiteral("B")}, QStringLiteral("B_nsgu_"), 1,
                  std::nullopt};
    CartData first;
    // The same entries in another order make the data unequal: entry lists compare position by
    // position.
    first.normalEntries = {one, two};
    CartData second;
    second.normalEntries = {two, one};
    QVERIFY(first != second);
    QVERIFY(first.toString().startsWith(QStringLiteral(
        "CartData(labLineEntries: [], normalEntries: [CartEntry(product: CartProduct(composition: ")));

    const CartAddress x = CartAddress::fromShipToParty(party(QStringLiteral("1"), QStringLiteral("Main")));
    const CartAddress y = CartAddress::fromShipToParty(party(QStringLiteral("2"), QStringLiteral("Side")));
    // ComparableIndexObjectEqualityList also compares by position, so swapping x and y breaks
    // equality.
    QVERIFY(ComparableIndexObjectEqualityList<CartAddress>({x, y})
            == ComparableIndexObjectEqualityList<CartAddress>({x, y}));
    QVERIFY(!(ComparableIndexObjectEqualityList<CartAddress>({x, y})
              == ComparableIndexObjectEqualityList<CartAddress>({y, x})));
}

void TestCartController::additionsMergeIntoOneLine()
{
    CartFixture f;
    f.load();
    // Argon added twice merges into one line, 2 plus 3 gives quantity 5, while the special gas
    // goes to the lab-line entries.
    f.run(f.cart->addByMaterialNumberAndSgUnique(argon, std::nullopt, 2));
    f.run(f.cart->addByMaterialNumberAndSgUnique(oxygen, std::nullopt, 1));
    f.run(f.cart->addByMaterialNumberAndSgUnique(argon, std::nullopt, 3));
    f.run(f.cart->addByMaterialNumberAndSgUnique(testGas, QStringLiteral("SG7"), 1));
    f.settle();

    const CartData &cart = f.cart->state();
    QCOMPARE(cart.normalEntries.size(), 2);
    QCOMPARE(cart.normalEntries.at(0).id, argon + QStringLiteral("_nsgu_"));
    QCOMPARE(cart.normalEntries.at(0).quantity, 5);
    QCOMPARE(cart.normalEntries.at(0).product.materialName, QStringLiteral("Argon 4.6"));
    // Only lab-line products take barcode and customer order from the delivery; the standard line
    // has none.
    QVERIFY(!cart.normalEntries.at(0).product.barcode); // no special-gas identifier named
    QCOMPARE(cart.labLineEntries.size(), 1);
    const CartProduct &gas = cart.labLineEntries.at(0).product;
    QCOMPARE(gas.type, CartProductType::labLine);
    QCOMPARE(gas.composition, QStringLiteral("Mix SG7"));
    QCOMPARE(gas.barcode, std::optional<QString>(QStringLiteral("B-18901234")));
    QCOMPARE(gas.custOrder, std::optional<QString>(QStringLiteral("PO-18901234")));

    // One message per addition, each with that addition's quantity: the third reports 3, not the
    // line's total of 5.
    QCOMPARE(f.messages.size(), 4);
    QCOMPARE(f.messages.at(0).quantity, 2);
    QCOMPARE(f.messages.at(2).quantity, 3);
    QCOMPARE(f.messages.at(2).type, CartProductType::normal);
    QCOMPARE(f.messages.at(3).type, CartProductType::labLine);
    QVERIFY(f.notices.isEmpty());
}

void TestCartController::addManyMessage_data()
{
    // One message sums up a batch: its type is the kind with more lines found, and its quantity
    // counts the lines found, e.g. argon, oxygen and testGas give normal and 3.
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("notices");
    QTest::newRow("two normal, one gas")
        << QStringList{argon, oxygen, testGas} << int(CartProductType::normal) << 3 << 0;
    // One line of each kind is a tie, and a tie reports normal.
    QTest::newRow("a tie is a re-order")
        << QStringList{argon, testGas} << int(CartProductType::normal) << 2 << 0;
    QTest::newRow("more gases") << QStringList{argon, testGas, calGas} << int(CartProductType::labLine) << 3
                                << 0;
    // Unknown material numbers are skipped without a notice while another line is found.
    QTest::newRow("unknown ones skipped")
        << QStringList{QStringLiteral("999999"), argon} << int(CartProductType::normal) << 1 << 0;
    // When no line is found the message reports 0 and one notFound notice is raised.
    QTest::newRow("nothing found") << QStringList{QStringLiteral("999999"), QStringLiteral("12")}
                                   << int(CartProductType::normal) << 0 << 1;
}

void TestCartController::addManyMessage()
{
    QFETCH(QStringList, materials);
    QFETCH(int, type);
    QFETCH(int, quantity);
    QFETCH(int, notices);
    CartFixture f;
    f.load();
    QList<CartOrder> orders;
    for (const QString &material : materials) {
        // Each special gas is ordered with its own identifier, so it is found as a lab-line
        // product.
        const std::optional<QString> sg = material == testGas  ? std::optional<QString>(QStringLiteral("SG7"))
                                          : material == calGas ? std::optional<QString>(QStringLiteral("SG9"))
                                                               : std::nullopt;
        orders.append(CartOrder{material, 5, sg});
    }
    f.run(f.cart->addManyByMaterialNumberAndSgUnique(orders));
    f.settle();
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(int(f.messages.at(0).type), type);
    QCOMPARE(f.messages.at(0).quantity, quantity);
    // Every line found enters with quantity 1, whatever the order said.
    for (const CartEntry &entry : f.cart->state().normalEntries + f.cart->state().labLineEntries)
        QCOMPARE(entry.quantity, 1);
    QCOMPARE(f.notices.size(), notices);
    if (notices)
        QCOMPARE(int(f.notices.at(0).error), int(UserApiErrorType::notFound));
}

void TestCartController::customRequests()
{
    CartFixture f;
    f.load();
    CartProductNameAndMaterialNumber reference{QStringLiteral("Test gas"),
                                               testGas,
                                               std::nullopt,
                                               QStringLiteral("SG7"),
                                               std::nullopt,
                                               std::nullopt,
                                               std::nullopt};
    // The same text twice gives two wishes with their own ids, not a merged one; a wish with a
    // reference is completed from the delivery of that material.
    f.run(f.cart->addCustomRequest(QStringLiteral("two bottles"), reference, 5));
    f.run(f.cart->addCustomRequest(QStringLiteral("two bottles"), reference, 1));
    // Text of spaces only adds nothing and raises no message.
    f.run(f.cart->addCustomRequest(QStringLiteral("   "), std::nullopt, 1)); // adds nothing
    f.run(f.cart->addCustomRequest(QStringLiteral("dry ice"), std::nullopt, 2));
    f.settle();

    const QList<CartCustomRequest> &wishes = f.cart->state().customRequests;
    QCOMPARE(wishes.size(), 3);
    QCOMPARE(wishes.at(0).quantity, 5);
    QVERIFY(wishes.at(0).id != wishes.at(1).id);
    const CartProductNameAndMaterialNumber &completed = *wishes.at(0).cartProductNameAndMaterialNumber;
    QCOMPARE(completed.productName, QStringLiteral("Test gas"));
    QCOMPARE(completed.composition, std::optional<QString>(QStringLiteral("Mix SG7")));
    QCOMPARE(completed.barcode, std::optional<QString>(QStringLiteral("B-18901234")));
    QCOMPARE(completed.orderNumber, std::optional<QString>(QStringLiteral("O-18901234")));
    QVERIFY(!wishes.at(2).cartProductNameAndMaterialNumber);

    // Three wishes added, three lab-line messages, each with quantity 1 even where 5 was asked.
    QCOMPARE(f.messages.size(), 3);
    for (const CartMessage &message : f.messages) {
        QCOMPARE(message.type, CartProductType::labLine);
        QCOMPARE(message.quantity, 1);
    }
}

void TestCartController::failedLookUpsAreTold_data()
{
    QTest::addColumn<bool>("tooOld");
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("error");
    // An unknown material is notFound; a special gas asked for without its identifier is notFound
    // too; data too old whose refetch fails is a network error.
    QTest::newRow("not found") << false << QStringLiteral("999999") << int(UserApiErrorType::notFound);
    QTest::newRow("gas without its identifier") << false << testGas << int(UserApiErrorType::notFound);
    QTest::newRow("deliveries too old") << true << argon << int(UserApiErrorType::network);
}

void TestCartController::failedLookUpsAreTold()
{
    QFETCH(bool, tooOld);
    QFETCH(QString, material);
    QFETCH(int, error);
    CartFixture f;
    f.load();
    // The coroutine holds the task and the flag by value, so both outlive this expression and the
    // flag turns true once the addition has finished.
    auto done = std::make_shared<bool>(false);
    if (tooOld) {
        // Moves the clock so the loaded deliveries count as too old; the addition then makes a
        // second delivery call, which is answered with a network failure.
        f.now += 3600'000;
        [](QCoro::Task<> task, std::shared_ptr<bool> flag) -> QCoro::Task<> {
            co_await std::move(task);
            *flag = true;
        }(f.cart->addByMaterialNumberAndSgUnique(material, std::nullopt, 1), done);
        QTRY_VERIFY(f.backend->deliveryCalls.size() == 2);
        f.backend->answerDeliveries(DeliveryResult::failure(ApiErrorType::network));
        QTRY_VERIFY(*done);
    } else {
        f.run(f.cart->addByMaterialNumberAndSgUnique(material, std::nullopt, 1));
    }
    QTRY_COMPARE(f.notices.size(), 1);
    QCOMPARE(int(f.notices.at(0).task), int(UserTaskType::cart));
    QCOMPARE(int(f.notices.at(0).error), error);
    f.settle();
    // A failed look-up raises exactly one cart notice and no message, and adds no line.
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.cart->state().normalEntries.isEmpty() && f.cart->state().labLineEntries.isEmpty());
}

void TestCartController::lateLookUpAfterReplacementChangesNothing()
{
    // The addition waits for the first fetch, which the test answers only after dispose.
    CartFixture f; // nothing loaded: the look-up waits for the first fetch
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<> task, std::shared_ptr<bool> flag) -> QCoro::Task<> {
        co_await std::move(task);
        *flag = true;
    }(f.cart->addByMaterialNumberAndSgUnique(argon, std::nullopt, 1), done);
    QTRY_COMPARE(f.backend->deliveryCalls.size(), 1);
    f.cart->dispose(); // log-out
    // The answer comes after dispose, so the finished look-up must add no line, message or notice.
    f.backend->answerDeliveries(DeliveryResult::ok(DeliveryData{stock()}));
    QTRY_VERIFY(*done);
    f.settle();
    QVERIFY(f.cart->state().normalEntries.isEmpty());
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.notices.isEmpty());
}

void TestCartController::adjustCommentAndRemove()
{
    CartFixture f;
    f.load();
    f.run(f.cart->addByMaterialNumberAndSgUnique(argon, std::nullopt, 2));
    f.run(f.cart->addByMaterialNumberAndSgUnique(testGas, QStringLiteral("SG7"), 1));
    f.run(f.cart->addCustomRequest(QStringLiteral("dry ice")));
    CartController &cart = *f.cart;
    cart.setNormalOptions(QStringLiteral("ring first"));
    cart.setNormalDeliveryDate(QDate(2024, 4, 1));
    cart.setNormalEmptiesCylinder(2);
    cart.customerReferenceController().setText(QStringLiteral("PO-77"));
    cart.setCustomerReference();
    cart.setLabLineOptions(QStringLiteral("urgent"));
    cart.setLabLineDeliveryDate(QDate(2024, 4, 2));

    const CartEntry normal = cart.state().normalEntries.at(0);
    const CartEntry gas = cart.state().labLineEntries.at(0);
    // adjust returns true when the line is still in the cart, and sets its quantity.
    QVERIFY(cart.adjust(normal, 4));
    QCOMPARE(cart.state().normalEntries.at(0).quantity, 4);

    // A standard line takes no comment: the call succeeds but nothing is stored.
    QVERIFY(cart.comment(normal, QStringLiteral("ignored")));
    QVERIFY(!cart.state().normalEntries.at(0).comment);
    // An empty comment on a gas line is stored as an empty string, which differs from no comment.
    QVERIFY(cart.comment(gas, QString()));
    QCOMPARE(cart.state().labLineEntries.at(0).comment, std::optional<QString>(QString()));

    // The last standard line: its half's comment and date go, the rest stays.
    QVERIFY(cart.adjust(normal, 0));
    QVERIFY(cart.state().normalEntries.isEmpty());
    QCOMPARE(cart.state().normalOptions, QString());
    QVERIFY(!cart.state().normalDeliveryDate);
    QCOMPARE(cart.state().customerReference, QStringLiteral("PO-77"));
    QCOMPARE(cart.state().emptiesReturnedCylinder, std::optional<int>(2));

    // A line no longer there: nothing changes and nothing is thrown.
    const CartData before = cart.state();
    // The stale entry is no longer in the cart: false, and state compares equal to before.
    QVERIFY(!cart.adjust(normal, 2));
    QVERIFY(!cart.comment(CartEntry{gas.product, QStringLiteral("gone"), 1, std::nullopt},
                          QStringLiteral("late")));
    QCOMPARE(cart.state(), before);

    // The last gas line goes while a wish remains: the request half's comment and date go.
    QVERIFY(cart.adjust(gas, 0));
    QCOMPARE(cart.state().labLineOptions, QString());
    QVERIFY(!cart.state().labLineDeliveryDate);
    QCOMPARE(cart.state().customRequests.size(), 1);

    // Quantity 0 removes a wish, after which adjusting it again returns false.
    const CartCustomRequest wish = cart.state().customRequests.at(0);
    QVERIFY(cart.adjustCustomRequest(wish, 3));
    QCOMPARE(cart.state().customRequests.at(0).quantity, 3);
    QVERIFY(cart.adjustCustomRequest(wish, 0));
    QVERIFY(cart.state().customRequests.isEmpty());
    QVERIFY(!cart.adjustCustomRequest(wish, 1));
}

void TestCartController::chosenAddressFollowsTheOfferedAddresses()
{
    CartFixture f;
    CartController &cart = *f.cart;
    // Both of the user's ship-to parties are offered.
    QCOMPARE(cart.state().addresses.size(), 2);
    cart.setSelectedAddress(cart.state().addresses.at(0));

    // Another ship-to selection that still offers the chosen address keeps it.
    UserData u = *f.userNotifier->state();
    // Restricting the selection to 4711 narrows the offer to one address and keeps the chosen one.
    u.selectedShipToParties = QStringList{QStringLiteral("4711")};
    f.userNotifier->setUserData(u);
    QCOMPARE(cart.state().addresses.size(), 1);
    QVERIFY(cart.state().selectedAddress);

    // Same place, other ship-to number: an order must not go to the old one.
    u.organisation->shipToParties =
        QList<ShipToParty>{party(QStringLiteral("4799"), QStringLiteral("Hafenstrasse"))};
    u.selectedShipToParties.reset();
    f.userNotifier->setUserData(u);
    QCOMPARE(cart.state().addresses.size(), 1);
    // The new party 4799 shares the street of 4711, so the offered address has the old id, yet the
    // choice is cleared since the address is not equal.
    QCOMPARE(cart.state().addresses.at(0).id,
             CartAddress::fromShipToParty(party(QStringLiteral("4711"), QStringLiteral("Hafenstrasse"))).id);
    QVERIFY(!cart.state().selectedAddress);

    // A selection that matches nothing offers nothing.
    cart.setSelectedAddress(cart.state().addresses.at(0));
    // A selection matching no party offers no address and clears the choice.
    u.selectedShipToParties = QStringList{QStringLiteral("0000")};
    f.userNotifier->setUserData(u);
    QVERIFY(cart.state().addresses.isEmpty());
    QVERIFY(!cart.state().selectedAddress);

    // After the controller is replaced a late user value changes nothing.
    cart.dispose();
    u.selectedShipToParties.reset();
    f.userNotifier->setUserData(u);
    QVERIFY(cart.state().addresses.isEmpty());
}

void TestCartController::reorderComment_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<std::optional<int>>("cylinders");
    QTest::addColumn<std::optional<int>>("bundles");
    QTest::addColumn<std::optional<int>>("pallets");
    QTest::addColumn<QString>("expected");
    // The empties block ends every comment; a count that is none prints as "-" and zero prints as
    // 0.
    const QString block = QStringLiteral("Empties returned: \n - Cylinder: %1\n - Bundle: %2\n - Pallet: %3");
    QTest::newRow("no comment, bundles none")
        << QString() << std::optional<int>(2) << std::optional<int>() << std::optional<int>(1)
        << block.arg(QStringLiteral("2")).arg(QStringLiteral("-")).arg(QStringLiteral("1"));
    // Words before the block are followed by a blank line.
    QTest::newRow("words, zeros")
        << QStringLiteral("Gate 3 please") << std::optional<int>(0) << std::optional<int>(0)
        << std::optional<int>(0)
        << QStringLiteral("Gate 3 please\n\n")
               + block.arg(QStringLiteral("0")).arg(QStringLiteral("0")).arg(QStringLiteral("0"));
    // Text of spaces only is kept as it is but gets no line feeds before the block.
    QTest::newRow("blank comment kept, no line feeds")
        << QStringLiteral("   ") << std::optional<int>(12) << std::optional<int>(1) << std::optional<int>()
        << QStringLiteral("   ")
               + block.arg(QStringLiteral("12")).arg(QStringLiteral("1")).arg(QStringLiteral("-"));
}

void TestCartController::reorderComment()
{
    QFETCH(QString, options);
    QFETCH(std::optional<int>, cylinders);
    QFETCH(std::optional<int>, bundles);
    QFETCH(std::optional<int>, pallets);
    QFETCH(QString, expected);
    QCOMPARE(CartController::reorderComment(options, cylinders, bundles, pallets), expected);
}

void TestCartController::checksCallNothing_data()
{
    QTest::addColumn<bool>("request");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("empties");
    QTest::addColumn<QString>("message");
    // Checks run in order: address, then lines, then empties for a reorder; the first failing one
    // gives the message.
    QTest::newRow("re-order: address first")
        << false << false << false << false << QStringLiteral("Address not set");
    QTest::newRow("re-order: empty") << false << true << false << false << QStringLiteral("Cart is empty");
    QTest::newRow("re-order: empties") << false << true << true << false << QStringLiteral("Empties not set");
    QTest::newRow("request: address first")
        << true << false << false << false << QStringLiteral("Address not set");
    // A request with an address but no lab lines or wishes fails on the empty cart.
    QTest::newRow("request: empty") << true << true << false << true << QStringLiteral("Cart is empty");
}

void TestCartController::checksCallNothing()
{
    QFETCH(bool, request);
    QFETCH(bool, address);
    QFETCH(bool, lines);
    QFETCH(bool, empties);
    QFETCH(QString, message);
    CartFixture f;
    f.load();
    CartController &cart = *f.cart;
    if (address)
        cart.setSelectedAddress(cart.state().addresses.at(0));
    if (lines)
        f.run(cart.addByMaterialNumberAndSgUnique(argon, std::nullopt, 1));
    if (empties)
        cart.setNormalEmptiesCylinder(0);
    const CartData before = cart.state();
    const CartOrderResult result =
        request ? f.run(cart.confirmedRequestLabline(QStringLiteral("buyer@example.com")))
                : f.run(cart.confirmedReorderNormal());
    QCOMPARE(result.success, false);
    QCOMPARE(result.message, message);
    QVERIFY(f.strategy->orders.isEmpty() && f.strategy->requests.isEmpty());
    // A failed check sends nothing and leaves the state equal to before.
    QCOMPARE(cart.state(), before);
}

void TestCartController::reorderSendsTheOrder()
{
    CartFixture f;
    f.load();
    CartController &cart = *f.cart;
    f.run(cart.addByMaterialNumberAndSgUnique(argon, std::nullopt, 2));
    f.run(cart.addByMaterialNumberAndSgUnique(oxygen, std::nullopt, 1));
    f.run(cart.addByMaterialNumberAndSgUnique(testGas, QStringLiteral("SG7"), 1));
    // The second address is ship-to 4712 in Werkgasse, which the order's fields below must carry.
    cart.setSelectedAddress(cart.state().addresses.at(1));
    cart.setNormalEmptiesCylinder(0); // zero passes the check
    cart.customerReferenceController().setText(QStringLiteral("PO-77"));
    cart.setCustomerReference();
    cart.setLabLineOptions(QStringLiteral("urgent"));

    // The gate holds the order so the test can add lines while it is under way.
    f.strategy->gate = std::make_shared<PendingUpdate>(0);
    auto result = std::make_shared<std::optional<CartOrderResult>>();
    // The coroutine stores the result in the shared slot, which outlives this statement.
    [](QCoro::Task<CartOrderResult> task,
       std::shared_ptr<std::optional<CartOrderResult>> slot) -> QCoro::Task<> {
        *slot = co_await std::move(task);
    }(cart.confirmedReorderNormal(), result);
    // Once the order is recorded it is under way and held at the gate.
    QTRY_COMPARE(f.strategy->orders.size(), 1);
    // Added while the order is under way: stays in the cart.
    f.run(cart.addByMaterialNumberAndSgUnique(calGas, QStringLiteral("SG9"), 1));
    f.run(cart.addByMaterialNumberAndSgUnique(argon, std::nullopt, 1));
    f.strategy->gate->finish(true);
    QTRY_VERIFY(result->has_value());

    const EOrder &order = f.strategy->orders.at(0);
    QCOMPARE(order.reference, QStringLiteral("PO-77"));
    QCOMPARE(order.soldTo, QStringLiteral("900001"));
    QCOMPARE(order.street, QStringLiteral("Werkgasse"));
    QCOMPARE(order.housenum, QStringLiteral("7"));
    QCOMPARE(order.postcode, QStringLiteral("4020"));
    QCOMPARE(order.city, QStringLiteral("Linz"));
    QCOMPARE(order.shipTo, QStringLiteral("4712"));
    QCOMPARE(order.vkorg, QStringLiteral("AT01"));
    QCOMPARE(order.deliveryDate, QStringLiteral("2024-03-09")); // today when none chosen
    QCOMPARE(order.comment, CartController::reorderComment(QString(), 0, std::nullopt, std::nullopt));
    // Only the standard lines at send time go out, with their quantities; gas lines and the later
    // additions stay out.
    QCOMPARE(order.items, (QList<EOrderItem>{{QStringLiteral("Argon 4.6"), 2, argon},
                                             {QStringLiteral("Oxygen 2.5"), 1, oxygen}}));

    QCOMPARE((*result)->success, true);
    QCOMPARE((*result)->message, QStringLiteral("Order 42 received"));
    const CartData &after = cart.state();
    // After success the standard half holds only the argon unit added meanwhile, and reference and
    // empties are cleared; lab lines, including calGas, their options and the address stay.
    QCOMPARE(after.normalEntries.size(), 1); // the unit added meanwhile
    QCOMPARE(after.normalEntries.at(0).quantity, 1);
    QCOMPARE(after.customerReference, QString());
    QCOMPARE(cart.customerReferenceController().text(), QString());
    QVERIFY(!after.emptiesReturnedCylinder);
    QCOMPARE(after.labLineEntries.size(), 2);
    QCOMPARE(after.labLineOptions, QStringLiteral("urgent"));
    QVERIFY(after.selectedAddress);
}

void TestCartController::requestText()
{
    CartFixture f;
    f.load();
    CartController &cart = *f.cart;
    CartProductNameAndMaterialNumber reference{QStringLiteral("Cal gas"),
                                               calGas,
                                               std::nullopt,
                                               QStringLiteral("SG9"),
                                               std::nullopt,
                                               std::nullopt,
                                               std::nullopt};
    f.run(cart.addCustomRequest(QStringLiteral("as before"), reference, 2));
    f.run(cart.addCustomRequest(QStringLiteral("dry ice"), std::nullopt, 3));
    f.run(cart.addByMaterialNumberAndSgUnique(testGas, QStringLiteral("SG7"), 1));
    // A comment of spaces only is sent as null.
    cart.comment(cart.state().labLineEntries.at(0), QStringLiteral("   "));
    cart.setSelectedAddress(cart.state().addresses.at(0));
    const CartOrderResult result = f.run(cart.confirmedRequestLabline(QStringLiteral("buyer@example.com")));
    QVERIFY(result.success);
    QCOMPARE(f.strategy->emails, QStringList{QStringLiteral("buyer@example.com")});
    // The lab-line entry comes before the wish with a reference, which is sent as a request with
    // its text as comment; the wish without a reference goes to custom_requests, and empty options
    // and no date are sent as empty strings.
    QCOMPARE(
        QString::fromUtf8(f.strategy->requests.at(0).toJsonText()),
        QStringLiteral(
            R"({"requests":[)"
            R"({"mat":"18901234","materialName":"Test gas","SG_UNIQUE":"SG7","comment":null,"barcode":"B-18901234","orderNumber":"O-18901234","custOrder":"PO-18901234","QTY":1},)"
            R"({"mat":"89551234","materialName":"Cal gas","SG_UNIQUE":"SG9","comment":"as before","barcode":"B-89551234","orderNumber":"O-89551234","custOrder":"PO-89551234","QTY":2}],)"
            R"("custom_requests":[{"request":"dry ice","QTY":3}],)"
            R"("comment":"","deliveryDate":"","soldTo":"900001","shipTo":"4711"})"));
}

void TestCartController::outcome_data()
{
    QTest::addColumn<bool>("request");
    QTest::addColumn<EOrderResult>("orderResult");
    QTest::addColumn<RequestResult>("requestResult");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    const EOrderResult orderOk = EOrderResult::ok(EOrderConfirmation{});
    // A confirmation without text succeeds with an empty message, and a failed order also has an
    // empty message.
    QTest::newRow("order confirmed without text")
        << false << orderOk << RequestResult::ok() << true << QString();
    QTest::newRow("order failed") << false << EOrderResult::failure(ApiErrorType::server)
                                  << RequestResult::ok() << false << QString();
    QTest::newRow("request sent") << true << orderOk << RequestResult::ok() << true << QString();
    // Request failures each carry their own message: missing contact, notFound and network.
    QTest::newRow("no contact") << true << orderOk << RequestResult::contactNotFound() << false
                                << QStringLiteral("Contact not found");
    QTest::newRow("request not found") << true << orderOk << RequestResult::failure(ApiErrorType::notFound)
                                       << false << QStringLiteral("Not found.");
    QTest::newRow("request offline") << true << orderOk << RequestResult::failure(ApiErrorType::network)
                                     << false
                                     << QStringLiteral("Network error. Check your internet connection.");
}

void TestCartController::outcome()
{
    QFETCH(bool, request);
    QFETCH(EOrderResult, orderResult);
    QFETCH(RequestResult, requestResult);
    QFETCH(bool, success);
    QFETCH(QString, message);
    CartFixture f;
    f.load();
    // The strategy returns these prepared results for this row.
    f.strategy->orderResult = orderResult;
    f.strategy->requestResult = requestResult;
    CartController &cart = *f.cart;
    f.run(cart.addByMaterialNumberAndSgUnique(argon, std::nullopt, 1));
    f.run(cart.addByMaterialNumberAndSgUnique(testGas, QStringLiteral("SG7"), 1));
    f.run(cart.addCustomRequest(QStringLiteral("dry ice")));
    cart.setSelectedAddress(cart.state().addresses.at(0));
    cart.setNormalEmptiesCylinder(1);
    cart.setNormalOptions(QStringLiteral("n"));
    cart.setLabLineOptions(QStringLiteral("l"));
    const CartData before = cart.state();

    const CartOrderResult result =
        request ? f.run(cart.confirmedRequestLabline(QStringLiteral("buyer@example.com")))
                : f.run(cart.confirmedReorderNormal());
    QCOMPARE(result.success, success);
    QCOMPARE(result.message, message);
    const CartData &after = cart.state();
    if (!success) {
        // A failed send leaves the whole cart equal to before.
        QCOMPARE(after, before);
        return;
    }
    // Only the half that was sent is emptied.
    QCOMPARE(after.normalEntries.isEmpty(), !request);
    QCOMPARE(after.normalOptions.isEmpty(), !request);
    QCOMPARE(after.labLineEntries.isEmpty(), request);
    QCOMPARE(after.customRequests.isEmpty(), request);
    QCOMPARE(after.labLineOptions.isEmpty(), request);
    // The chosen address stays whichever half was sent.
    QCOMPARE(after.selectedAddress, before.selectedAddress);
}

KESTRIO_TEST_GUILESS_MAIN(TestCartController)
#include "tst_cart_controller.moc"
