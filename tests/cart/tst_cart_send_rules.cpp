/*
 * Checks the rules behind the cart's send button, the delivery date range and the small text
 * helpers, all as static calls on CartSendRules with no window shown. sendEnabled runs a table of
 * carts. Each re-order row copies complete() and takes away one thing, so a failing row names the
 * single rule it breaks. Each lab-line row starts from a cart that holds only an address. The date
 * and text tests feed fixed dates and amounts straight into the helpers.
 */
#include "cart/model/cart_send_rules.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// Builds a cart line of quantity 1 with the given id and product type. Every other field keeps its
// default, so rows differ only in what their own lambdas change.
CartEntry line(QString id, CartProductType type = CartProductType::normal)
{
    CartEntry e;
    e.id = std::move(id);
    e.quantity = 1;
    e.product.type = type;
    return e;
}

// A re-order half that may be sent.
CartData complete()
{
    // Sets every field that the re-order rows below remove one at a time: lines, address, stored
    // comment, empties count and the customer-user flag. The typed order number is not part of the
    // cart; it comes through the reference column.
    CartData c;
    c.normalEntries = {line(QStringLiteral("1_nsgu_"))};
    c.selectedAddress = CartAddress{.id = 1, .city = QStringLiteral("Linz")};
    c.normalOptions = QStringLiteral("ring before");
    // Two cylinders here. The row that sets 0 shows that zero counts as set; only an empty
    // optional counts as unset.
    c.emptiesReturnedCylinder = 2;
    c.customer.isCustomerUser = true;
    return c;
}

} // namespace

// When the send button may be pressed, and the dates around it.
class TestCartSendRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode sends QStandardPaths to test locations, so anything stored during the run stays
    // apart from the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sendEnabled_data();
    void sendEnabled();
    void deliveryDateRange();
    void texts();
};

void TestCartSendRules::sendEnabled_data()
{
    QTest::addColumn<CartData>("cart");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("enabled");
    // Copies complete() and applies one change, so each row breaks exactly one rule of a cart that
    // otherwise passes.
    const auto with = [](auto change) {
        CartData c = complete();
        change(c);
        return c;
    };
    // The cart type travels through the data table as an int; sendEnabled() casts it back to
    // CartType.
    const int normal = int(CartType::normal);
    const int labLine = int(CartType::labLine);
    const QString po = QStringLiteral("PO-7");

    QTest::newRow("re-order complete") << complete() << normal << po << true;
    QTest::newRow("re-order: zero cylinders count as set")
        << with([](CartData &c) { c.emptiesReturnedCylinder = 0; }) << normal << po << true;
    QTest::newRow("re-order: no lines")
        << with([](CartData &c) { c.normalEntries.clear(); }) << normal << po << false;
    QTest::newRow("re-order: no address")
        << with([](CartData &c) { c.selectedAddress.reset(); }) << normal << po << false;
    QTest::newRow("re-order: blank stored comment")
        << with([](CartData &c) { c.normalOptions = QStringLiteral("  \n"); }) << normal << po << false;
    QTest::newRow("re-order: blank order number") << complete() << normal << QStringLiteral("   ") << false;
    QTest::newRow("re-order: cylinders not set")
        << with([](CartData &c) { c.emptiesReturnedCylinder.reset(); }) << normal << po << false;
    QTest::newRow("re-order: not a customer user")
        << with([](CartData &c) { c.customer.isCustomerUser = false; }) << normal << po << false;
    // The stored customerReference is set, but the typed reference passed as the third argument is
    // empty, and the button stays disabled.
    QTest::newRow("re-order: committed order number does not count, the typed one does")
        << with([](CartData &c) { c.customerReference = QStringLiteral("PO-old"); }) << normal << QString()
        << false;

    // Lab-line carts start with only an address. The rows show that one lab-line entry or one
    // custom request is enough, that the address is still required, and that re-order lines do not
    // count for this type.
    const auto request = [](auto change) {
        CartData c;
        c.selectedAddress = CartAddress{.id = 1};
        change(c);
        return c;
    };
    QTest::newRow("request: empty") << request([](CartData &) {}) << labLine << QString() << false;
    QTest::newRow("request: one line") << request([](CartData &c) {
        c.labLineEntries = {line(QStringLiteral("2SG"), CartProductType::labLine)};
    }) << labLine << QString() << true;
    QTest::newRow("request: only wishes, no role, no comment") << request([](CartData &c) {
        c.customRequests = {CartCustomRequest{
            .description = QStringLiteral("dry ice"), .id = QStringLiteral("w1"), .quantity = 1}};
    }) << labLine << QString() << true;
    QTest::newRow("request: wishes without address") << request([](CartData &c) {
        c.customRequests = {
            CartCustomRequest{.description = QStringLiteral("x"), .id = QStringLiteral("w1"), .quantity = 1}};
        c.selectedAddress.reset();
    }) << labLine << QString() << false;
    QTest::newRow("request: re-order lines do not count")
        << request([](CartData &c) { c.normalEntries = {line(QStringLiteral("1"))}; }) << labLine << QString()
        << false;
}

// Each row's cart, type and typed reference go straight into the static rule, with no other setup.
void TestCartSendRules::sendEnabled()
{
    QFETCH(CartData, cart);
    QFETCH(int, type);
    QFETCH(QString, reference);
    QFETCH(bool, enabled);
    QCOMPARE(CartSendRules::sendEnabled(cart, CartType(type), reference), enabled);
}

void TestCartSendRules::deliveryDateRange()
{
    // 29 February of a leap year. One year on, the range ends on 28 February 2025, because the
    // following year has no 29th.
    const QDate today(2024, 2, 29);
    QCOMPARE(CartSendRules::firstDeliveryDate(today), today);
    QCOMPARE(CartSendRules::lastDeliveryDate(today), QDate(2025, 2, 28));
    // The picker opens at the stored date, today without one, and never outside its range.
    QCOMPARE(CartSendRules::initialDeliveryDate(QDate(2024, 5, 1), today), QDate(2024, 5, 1));
    QCOMPARE(CartSendRules::initialDeliveryDate(std::nullopt, today), today);
    // A stored date before today lies outside the range, so the picker opens at today instead.
    QCOMPARE(CartSendRules::initialDeliveryDate(QDate(2024, 2, 28), today), today);
}

void TestCartSendRules::texts()
{
    // Dates are written day.month.year with two-digit day and month, so 5 March 2024 becomes
    // 05.03.2024.
    QCOMPARE(CartSendRules::formatDate(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    QCOMPARE(CartSendRules::formatDate(QDate(2031, 12, 31)), QStringLiteral("31.12.2031"));
    // An empty amount shows as "-" while zero shows as 0, so an unset count and a count of none
    // returned stay distinct.
    QCOMPARE(CartSendRules::emptiesText(std::nullopt), QStringLiteral("-"));
    QCOMPARE(CartSendRules::emptiesText(0), QStringLiteral("0"));
    QCOMPARE(CartSendRules::emptiesText(12), QStringLiteral("12"));
}

KESTRIO_TEST_GUILESS_MAIN(TestCartSendRules)
#include "tst_cart_send_rules.moc"
