/*
 * Checks that DeliveryElements keeps every field of every row while storing each repeated text
 * only once. Rows come from element(n), which derives each field from n, so a test can rebuild the
 * expected row at any index instead of keeping it. Sharing is checked by comparing the addresses
 * that value<Field> returns. The tests also probe rows on both sides of the 4,096 marks, copies,
 * squeeze and reservedRows.
 */
#include "api/model/delivery_elements.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace Qt::StringLiterals;
using Field = DeliveryElements::Field;

namespace {

// Each field uses a different modulus, so rows share some values and differ in others. For n = 1
// the row has M1, Helium, direction true, date 20240101, C1, B1 and O0, and no remark.
DeliveryElement element(int n)
{
    DeliveryElement e;
    e.materialNumber = u"M"_s + QString::number(n % 3);
    e.materialName = n % 2 ? std::optional<QString>(u"Helium"_s) : std::nullopt;
    e.cylinderFillingStatus = u"1"_s;
    // There are three states: n % 4 == 0 gives none, 1 gives true, and 2 or 3 give false. So row 5
    // is true and row 8 is none, as checked below.
    e.direction = n % 4 == 0 ? std::optional<bool>() : std::optional<bool>(n % 4 == 1);
    e.shipTo = u"S"_s;
    e.deliveryDate = u"2024010"_s + QString::number(n % 7);
    e.cylinderNumber = u"C"_s + QString::number(n);
    // Every fifth row, starting at 0, has no bar code.
    e.barCode = n % 5 ? std::optional<QString>(u"B"_s + QString::number(n)) : std::nullopt;
    // Integer division makes four rows in a row share an order number; rows 4 to 7 all get O1.
    e.orderNumber = u"O"_s + QString::number(n / 4);
    e.deliverNoteNumber = u"D"_s;
    // "" and none are told apart.
    e.remark = n % 3 == 0 ? std::optional<QString>(QString()) : std::nullopt;
    return e;
}

} // namespace

class TestDeliveryElements : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void keepsEveryFieldAcrossChunks();
    void sharesEachRepeatedValueOnce();
    void aCopyStaysAsItWasWhenTheOtherGrows();
    void aReusedAddressIsNotTakenForTheTextThatHadIt();
    void roomGrowsWithTheItems_data();
    void roomGrowsWithTheItems();
};

void TestDeliveryElements::keepsEveryFieldAcrossChunks()
{
    // More rows than one chunk holds.
    constexpr int count = 9000;
    DeliveryElements elements;
    for (int n = 0; n < count; ++n)
        elements.append(element(n));
    elements.squeeze();
    QCOMPARE(elements.size(), count);
    // The indices sit on both sides of 4,096 and 8,192 and at the last row, where a row would fall
    // into the next chunk.
    for (const int n : {0, 1, 2, 3, 4095, 4096, 4097, 8191, 8192, count - 1})
        QCOMPARE(elements.at(n).toString(), element(n).toString());
    int seen = 0;
    // seen is both the counter and the index. One mismatch stops it growing, so every later row is
    // compared with the wrong expected row and the final count falls short.
    for (const DeliveryElement &e : elements)
        seen += e == element(seen) ? 1 : 0;
    QCOMPARE(seen, count);
    QCOMPARE(elements.value<Field::cylinderNumber>(4096), u"C4096"_s);
    // Row 3 holds a remark that is present but empty, and row 4 holds none; both must survive
    // storage.
    QCOMPARE(elements.value<Field::remark>(3), std::optional<QString>(QString()));
    QCOMPARE(elements.value<Field::remark>(4), std::nullopt);
    QCOMPARE(elements.value<Field::direction>(5), std::optional<bool>(true));
    QCOMPARE(elements.value<Field::direction>(8), std::nullopt);
    // Building anew after a squeeze finds the values already held.
    elements.append(element(1));
    // Row 9000 is a repeat of row 1, so its materialName must be the very Helium string that row 1
    // points to.
    QCOMPARE(&elements.value<Field::materialName>(count), &elements.value<Field::materialName>(1));
    // Rebuilding from the iterated rows gives an equal container, even after the squeeze and the
    // extra append.
    QCOMPARE(elements, DeliveryElements(QList<DeliveryElement>{elements.begin(), elements.end()}));
}

void TestDeliveryElements::sharesEachRepeatedValueOnce()
{
    // Rows 1 and 3 both carry Helium, and every row carries shipTo S. The materialNumber is M1 for
    // row 1 but M0 for row 3, so those two addresses must differ.
    const DeliveryElements elements{element(1), element(3), element(4)};
    QCOMPARE(&elements.value<Field::materialName>(0), &elements.value<Field::materialName>(1));
    QCOMPARE(&elements.value<Field::shipTo>(0), &elements.value<Field::shipTo>(2));
    QVERIFY(&elements.value<Field::materialNumber>(0) != &elements.value<Field::materialNumber>(1));
    QCOMPARE(elements.value<Field::materialNumber>(1), u"M0"_s);
}

void TestDeliveryElements::aCopyStaysAsItWasWhenTheOtherGrows()
{
    DeliveryElements first{element(1)};
    // This address is taken before copying. After first grows by 98 rows, it must still hold
    // Helium and still be the copy's value.
    const QString *name = &*first.value<Field::materialName>(0);
    const DeliveryElements copy = first;
    for (int n = 2; n < 100; ++n)
        first.append(element(n));
    QCOMPARE(copy.size(), 1);
    QCOMPARE(&*copy.value<Field::materialName>(0), name);
    QCOMPARE(*name, u"Helium"_s);
    QCOMPARE(first.size(), 99);
    QVERIFY(!(first == copy));
}

// Texts handed in are let go after each append: a later text may get the
// characters' address of an earlier one.
void TestDeliveryElements::aReusedAddressIsNotTakenForTheTextThatHadIt()
{
    DeliveryElements elements;
    for (int n = 0; n < 200; ++n) {
        DeliveryElement e = element(n);
        // materialNumber takes ten values, while carrierGas gets a new value for each row. e is
        // destroyed on each pass, so its buffers may be reused by the next row's texts.
        e.materialNumber = QString::number(n % 10) + u"ABCDEF"_s;
        e.carrierGas = QString::number(n) + u"XYZ"_s;
        elements.append(e);
    }
    // Each stored text must still equal what its own row was given.
    for (int n = 0; n < 200; ++n) {
        QCOMPARE(elements.value<Field::materialNumber>(n), QString::number(n % 10) + u"ABCDEF"_s);
        QCOMPARE(elements.value<Field::carrierGas>(n), std::optional<QString>(QString::number(n) + u"XYZ"_s));
    }
}

void TestDeliveryElements::roomGrowsWithTheItems_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one item, as after a status change") << 1;
    QTest::newRow("a few") << 40;
    QTest::newRow("more than a chunk of 4,096") << 4099;
}

// Room is taken as items come: a list of one item held for a changed product does not
// keep a whole chunk of empty rows.
void TestDeliveryElements::roomGrowsWithTheItems()
{
    QFETCH(int, count);
    DeliveryElements elements;
    for (int i = 0; i < count; ++i)
        elements.append(element(i % 7));
    QCOMPARE(elements.size(), count);
    // The bound is max(16, 2 × count): at most 16 rows for 1 item, 80 for 40, and 8,198 for 4,099.
    // The actual figure is printed on failure.
    QVERIFY2(elements.reservedRows() <= std::max(16, 2 * count),
             qPrintable(QString::number(elements.reservedRows())));
    QCOMPARE(elements.at(count - 1), element((count - 1) % 7));
}

KESTRIO_TEST_GUILESS_MAIN(TestDeliveryElements)
#include "tst_delivery_elements.moc"
