/*
 * Tests SharedRecordList, whose mid() takes a run and whose picked() takes entries by position.
 * Each derived list reports, through slotAt, the slot its records held in the list they came from.
 * replaced() returns a list with records swapped at given positions, and leaves the source lists
 * as they were. The replacements carry into later picks. Equality compares record values in order,
 * whatever the slots or the storage behind them.
 */
#include "platform/records/shared_record_list.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// The defaulted == compares name and n, which the list equality rows rely on.
struct Rec {
    QString name;
    int n = 0;

    friend bool operator==(const Rec &, const Rec &) = default;
};

using Recs = SharedRecordList<Rec>;

// Concatenates the names in iteration order, so one string shows both the content and the order.
QString names(const Recs &list)
{
    QString text;
    for (const Rec &rec : list)
        text += rec.name;
    return text;
}

Recs abcde()
{
    // Slots 0 to 4 hold "a" to "e", with n from 1 to 5.
    return Recs{{u"a"_qs, 1}, {u"b"_qs, 2}, {u"c"_qs, 3}, {u"d"_qs, 4}, {u"e"_qs, 5}};
}

} // namespace

class TestSharedRecordList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void picksAndRunsKeepTheirSlots();
    void replacementStaysWithItsList();
    void equalityComparesValues_data();
    void equalityComparesValues();
};

void TestSharedRecordList::picksAndRunsKeepTheirSlots()
{
    const Recs all = abcde();
    // mid(1, 3) takes b, c and d; slotAt(0) is 1 because b sits at slot 1 of the full list.
    const Recs run = all.mid(1, 3);
    QCOMPARE(names(run), u"bcd"_qs);
    QCOMPARE(run.slotAt(0), 1);
    // Positions are taken in the run: 2 is d (slot 3) and 0 is b (slot 1).
    const Recs picked = run.picked({2, 0});
    QCOMPARE(names(picked), u"db"_qs);
    QCOMPARE(picked.slotAt(0), 3);
    QCOMPARE(names(picked.mid(1, 1)), u"b"_qs);
    // A run cut from a picked list still reports b's slot 1 from the full list.
    QCOMPARE(picked.mid(1, 1).slotAt(0), 1);
    // Picking everything in place is the same list.
    QVERIFY(all.picked({0, 1, 2, 3, 4}).sameData(all));
    QVERIFY(all.picked({}).isEmpty());
    // Iteration covers all five records; n is odd for 1, 3 and 5, which makes 3.
    QCOMPARE(std::count_if(all.begin(), all.end(), [](const Rec &r) { return r.n % 2 == 1; }), 3);
}

void TestSharedRecordList::replacementStaysWithItsList()
{
    const Recs all = abcde();
    const Recs sorted = all.picked({4, 3, 2, 1, 0});
    // Keys are positions in sorted: position 1 holds d and position 4 holds a.
    const Recs changed = sorted.replaced({{1, Rec{u"D"_qs, 40}}, {4, Rec{u"A"_qs, 10}}});
    QCOMPARE(names(changed), u"eDcbA"_qs);
    // Neither the list it came from nor the full list sees it.
    QCOMPARE(names(sorted), u"edcba"_qs);
    QCOMPARE(names(all), u"abcde"_qs);
    // It follows its record's slot into picked lists, and a second one over
    // the same slot wins.
    QCOMPARE(names(changed.picked({4, 1, 0})), u"ADe"_qs);
    // Position 1 already holds the replacement "D"; replacing it again with "X" shows that the
    // later one wins.
    QCOMPARE(names(changed.replaced({{1, Rec{u"X"_qs, 0}}}).picked({1})), u"X"_qs);
    QCOMPARE(changed.toList(),
             (QList<Rec>{{u"e"_qs, 5}, {u"D"_qs, 40}, {u"c"_qs, 3}, {u"b"_qs, 2}, {u"A"_qs, 10}}));
}

void TestSharedRecordList::equalityComparesValues_data()
{
    QTest::addColumn<Recs>("a");
    QTest::addColumn<Recs>("b");
    QTest::addColumn<bool>("equal");
    const Recs all = abcde();
    // Two equal records from different slots of one list compare equal.
    QTest::newRow("same store, other slots, equal values")
        << Recs{{u"x"_qs, 1}, {u"x"_qs, 1}}.picked({0}) << Recs{{u"x"_qs, 1}, {u"x"_qs, 1}}.picked({1})
        << true;
    QTest::newRow("separate stores, equal values")
        << all.picked({1, 2}) << Recs{{u"b"_qs, 2}, {u"c"_qs, 3}} << true;
    QTest::newRow("run and picked list") << all.mid(1, 2) << all.picked({1, 2}) << true;
    QTest::newRow("other order") << all.picked({1, 2}) << all.picked({2, 1}) << false;
    QTest::newRow("other size") << all.mid(0, 2) << all.mid(0, 3) << false;
    QTest::newRow("same slots, one replaced") << all << all.replaced({{2, Rec{u"c"_qs, 30}}}) << false;
    // A replacement with an equal record leaves the lists equal, because values are compared, not
    // whether a replacement exists.
    QTest::newRow("same slots, replaced by an equal record")
        << all << all.replaced({{2, Rec{u"c"_qs, 3}}}) << true;
    QTest::newRow("both replaced alike")
        << all.replaced({{0, Rec{u"z"_qs, 0}}})
        << all.picked({0, 1, 2, 3, 4}).replaced({{0, Rec{u"z"_qs, 0}}}) << true;
    // A default list and an empty pick are equal.
    QTest::newRow("empty lists") << Recs() << all.picked({}) << true;
}

void TestSharedRecordList::equalityComparesValues()
{
    QFETCH(Recs, a);
    QFETCH(Recs, b);
    QFETCH(bool, equal);
    // Checked in both directions and against the plain QList comparison, so all three must agree.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a.toList() == b.toList(), equal);
}

KESTRIO_TEST_GUILESS_MAIN(TestSharedRecordList)
#include "tst_shared_record_list.moc"
