/*
 * Checks KeyedListModel and AnimatedKeyedList together: the model turns a new list of keyed rows
 * into fine-grained insert, remove, move and change signals, and the list keeps one row widget per
 * key in step with those signals. rowsOf and specOf turn compact string specs into rows and back,
 * so each case reads as a before and after list. Animations are switched off in initTestCase and
 * again in cleanup, so a change applies at once unless a test turns them on itself. The later
 * tests cover widget reuse, making only rows near the view, enter and leave animations, and focus
 * handover.
 */
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/animated_keyed_list.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// "a", "b=2": a row keyed "b" whose value is "2" (the key when no value is given).
QList<KeyedListModel::Row> rowsOf(const QStringList &spec)
{
    QList<KeyedListModel::Row> rows;
    for (const QString &item : spec) {
        const QStringList parts = item.split(u'=');
        // "b=2" splits into ["b", "2"] and gives value "2"; "a" splits into ["a"] and reuses the
        // key as value; anything after a second '=' is dropped.
        rows.append({parts.first(), parts.size() > 1 ? parts.at(1) : parts.first()});
    }
    return rows;
}

// Inverse of rowsOf: a row whose value string equals its key is written bare, so rowsOf(spec) read
// back through specOf gives spec again, e.g. {b, "2"} gives "b=2" and {a, "a"} gives "a".
QStringList specOf(const KeyedListModel &model)
{
    QStringList out;
    for (const KeyedListModel::Row &row : model.rows())
        out.append(row.value.toString() == row.key ? row.key : row.key + u'=' + row.value.toString());
    return out;
}

// Fixed row height used by makeRow and by the expected heights; the expected sizes also add 8
// between rows, e.g. four rows give 4 * 40 + 3 * 8 = 184.
constexpr int kRowHeight = 40;

// The control that Tab leads to from `w`.
QWidget *nextOnTab(QWidget *w)
{
    // Skips widgets that do not take Tab focus; if the whole chain comes back round to w, w itself
    // is returned.
    QWidget *next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// A row of a fixed height: a line edit showing the row's value.
QWidget *makeRow(const QModelIndex &index)
{
    auto *edit = new QLineEdit(index.data(KeyedListModel::ValueRole).toString());
    edit->setObjectName(u"row_"_s + index.data(KeyedListModel::KeyRole).toString());
    // A fixed height makes each row's extent exactly kRowHeight, which the size and animation
    // checks depend on.
    edit->setFixedHeight(kRowHeight);
    return edit;
}

} // namespace

class TstAnimatedKeyedList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        // Model changes then rebuild the list immediately, so rowWidget can be checked right after
        // setRows.
        AnimationSettings::setEnabled(false);
    }
    // Two tests turn animations on; resetting here keeps them from leaking into the next test.
    void cleanup() { AnimationSettings::setEnabled(false); }

    void modelFollowsKeys_data();
    void modelFollowsKeys();
    void stayingRowsKeepTheirWidgets();
    void onlyRowsNearTheViewAreMade();
    void enteringAndLeavingRowsGrowThenFade();
    void leavingRowHandsTheKeysOnInView();
};

void TstAnimatedKeyedList::modelFollowsKeys_data()
{
    // inserted and removed count rows over all rowsInserted/rowsRemoved signals, moved counts
    // rowsMoved signals, changed counts rows over dataChanged, and reset says whether one
    // modelReset replaces the fine-grained signals.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("reset");

    const QStringList abcd{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("insert in the middle")
        << abcd << QStringList{u"a"_s, u"b"_s, u"x"_s, u"y"_s, u"c"_s, u"d"_s} << 2 << 0 << 0 << 0 << false;
    QTest::newRow("insert into an empty list") << QStringList{} << abcd << 4 << 0 << 0 << 0 << false;
    QTest::newRow("remove apart") << abcd << QStringList{u"b"_s, u"c"_s} << 0 << 2 << 0 << 0 << false;
    QTest::newRow("remove all") << abcd << QStringList{} << 0 << 4 << 0 << 0 << false;
    QTest::newRow("move to the front")
        << abcd << QStringList{u"d"_s, u"a"_s, u"b"_s, u"c"_s} << 0 << 0 << 1 << 0 << false;
    QTest::newRow("reverse") << abcd << QStringList{u"d"_s, u"c"_s, u"b"_s, u"a"_s} << 0 << 0 << 3 << 0
                             << false;
    QTest::newRow("update in place") << abcd << QStringList{u"a"_s, u"b=2"_s, u"c=3"_s, u"d"_s} << 0 << 0 << 0
                                     << 2 << false;
    // abcd to x, d=4, b, y: a and c leave (2 removed), x and y enter (2 inserted), d moves ahead
    // of b (1 move) and its value changes (1 changed).
    QTest::newRow("all at once") << abcd << QStringList{u"x"_s, u"d=4"_s, u"b"_s, u"y"_s} << 2 << 2 << 1 << 1
                                 << false;
    QTest::newRow("same list") << abcd << abcd << 0 << 0 << 0 << 0 << false;
    // With a repeated key on either side the keys cannot be matched, so the model resets instead
    // of emitting row signals.
    QTest::newRow("a repeated key") << abcd << QStringList{u"a"_s, u"a"_s} << 0 << 0 << 0 << 0 << true;
    QTest::newRow("from a repeated key") << QStringList{u"a"_s, u"a"_s} << abcd << 0 << 0 << 0 << 0 << true;
}

void TstAnimatedKeyedList::modelFollowsKeys()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    QFETCH(int, moved);
    QFETCH(int, changed);
    QFETCH(bool, reset);

    KeyedListModel model;
    // The tester checks the model's consistency on each signal and fails the test through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(rowsOf(before));
    QCOMPARE(specOf(model), before);

    // Spies attach after the first setRows so only the signals of the second transition are
    // counted.
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setRows(rowsOf(after));

    QCOMPARE(specOf(model), after);
    // rowsInserted/rowsRemoved carry (parent, first, last); inserting x and y at rows 2..3 counts
    // 3 - 2 + 1 = 2.
    const auto rowsIn = [](const QSignalSpy &spy) {
        int n = 0;
        for (const QList<QVariant> &args : spy)
            n += args.at(2).toInt() - args.at(1).toInt() + 1;
        return n;
    };
    QCOMPARE(rowsIn(inserts), inserted);
    QCOMPARE(rowsIn(removes), removed);
    QCOMPARE(moves.count(), moved);
    int changedRows = 0;
    for (const QList<QVariant> &args : changes)
        changedRows += args.at(1).toModelIndex().row() - args.at(0).toModelIndex().row() + 1;
    QCOMPARE(changedRows, changed);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    // Each index's key must match rows() at the same place, showing the signalled moves left the
    // model's index order equal to its stored list.
    for (int i = 0; i < model.rowCount(); ++i)
        QCOMPARE(model.index(i).data(KeyedListModel::KeyRole).toString(), model.rows().at(i).key);
}

void TstAnimatedKeyedList::stayingRowsKeepTheirWidgets()
{
    KeyedListModel model;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *list = new AnimatedKeyedList;
    list->setRowFactory(makeRow);
    int updates = 0;
    // Counts the calls; returning false makes the list replace the widget with a new one from the
    // row factory.
    list->setRowUpdater([&updates](QWidget *w, const QModelIndex &index) {
        ++updates;
        // A value ending in "!" asks for a new widget.
        const QString value = index.data(KeyedListModel::ValueRole).toString();
        if (value.endsWith(u'!'))
            return false;
        static_cast<QLineEdit *>(w)->setText(value);
        return true;
    });
    list->setModel(&model, KeyedListModel::KeyRole);
    layout->addWidget(list);
    layout->addStretch(1);
    window.resize(300, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    model.setRows(rowsOf({u"a"_s, u"b"_s, u"c"_s}));
    QPointer<QWidget> a = list->rowWidget(u"a"_s);
    QPointer<QWidget> b = list->rowWidget(u"b"_s);
    QPointer<QWidget> c = list->rowWidget(u"c"_s);
    QVERIFY(a && b && c);
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());

    // b is updated in place to "2" and keeps its widget and focus, c is unchanged, x is new, and
    // a's "3!" makes the updater refuse, so a gets a fresh widget; only b and a reach the updater,
    // hence 2 updates.
    model.setRows(rowsOf({u"c"_s, u"x"_s, u"b=2"_s, u"a=3!"_s}));
    QCOMPARE(list->rowWidget(u"b"_s), b.data());
    QCOMPARE(static_cast<QLineEdit *>(b.data())->text(), u"2"_s);
    QVERIFY(b->hasFocus());
    QCOMPARE(list->rowWidget(u"c"_s), c.data());
    QVERIFY(list->rowWidget(u"a"_s) != a.data());
    QCOMPARE(static_cast<QLineEdit *>(list->rowWidget(u"a"_s))->text(), u"3!"_s);
    QCOMPARE(updates, 2);

    // The rows stand in the model's order, one under the other.
    QTRY_VERIFY(list->rowWidget(u"c"_s)->mapTo(list, QPoint()).y()
                < list->rowWidget(u"x"_s)->mapTo(list, QPoint()).y());
    QVERIFY(list->rowWidget(u"x"_s)->mapTo(list, QPoint()).y() < b->mapTo(list, QPoint()).y());
    // Four rows of 40 with three gaps of 8: 160 + 24 = 184.
    QCOMPARE(list->sizeHint().height(), 4 * kRowHeight + 3 * 8);

    model.setRows({});
    // QTRY because the removed widgets are deleted later, which then clears the QPointer.
    QTRY_VERIFY(!b);
    QCOMPARE(list->sizeHint().height(), 0);
}

void TstAnimatedKeyedList::onlyRowsNearTheViewAreMade()
{
    KeyedListModel model;
    QList<KeyedListModel::Row> rows;
    for (int i = 0; i < 2000; ++i)
        rows.append({QString::number(i), QString::number(i)});
    model.setRows(rows);

    QScrollArea area;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *before = new QLineEdit;
    before->setObjectName(u"before"_s);
    column->addWidget(before);
    auto *list = new AnimatedKeyedList;
    // Rows within 100 pixels of the view are made; the others count at 25 pixels until a real row
    // has been measured.
    list->setRealiseMargin(100);
    list->setEstimatedRowHeight(25);
    list->setRowFactory(makeRow);
    list->setModel(&model, KeyedListModel::KeyRole);
    column->addWidget(list);
    area.setWidget(content);
    area.setWidgetResizable(true);
    area.resize(300, 400);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // Few widgets; the rows never made count with the height of the ones measured.
    QTRY_VERIFY(list->rowWidget(u"0"_s));
    QVERIFY(list->realisedCount() < 20);
    QVERIFY(!list->rowWidget(u"100"_s));
    // Once rows are measured the unmade ones count at 40 instead of the 25 estimate: 2000 * 48 - 8
    // = 95992.
    QTRY_COMPARE(list->sizeHint().height(), 2000 * (kRowHeight + 8) - 8);
    QTRY_VERIFY(area.verticalScrollBar()->maximum() > 1999 * (kRowHeight + 8) - 400);

    // Scrolling makes the rows that come into view and drops the ones far behind.
    area.verticalScrollBar()->setValue(1000 * (kRowHeight + 8));
    // The rows scrolled to are made during setValue itself, while the rows far behind go only
    // later.
    QVERIFY(list->rowWidget(u"1000"_s));
    QVERIFY(list->rowWidget(u"1003"_s));
    QVERIFY(list->realisedCount() < 20);
    QTRY_VERIFY(!list->rowWidget(u"0"_s));
    QCOMPARE(list->rowWidget(u"1000"_s)->mapTo(area.viewport(), QPoint()).y(),
             before->height() + column->spacing() + column->contentsMargins().top());

    // Rows made late still follow one another in the Tab order.
    QTRY_COMPARE(nextOnTab(list->rowWidget(u"1000"_s)), list->rowWidget(u"1001"_s));
    QCOMPARE(nextOnTab(list->rowWidget(u"1002"_s)), list->rowWidget(u"1003"_s));
}

// Row "a" is added before animations are turned on, so only "b" grows.
void TstAnimatedKeyedList::enteringAndLeavingRowsGrowThenFade()
{
    KeyedListModel model;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *list = new AnimatedKeyedList;
    list->setRowFactory(makeRow);
    list->setModel(&model, KeyedListModel::KeyRole);
    layout->addWidget(list);
    layout->addStretch(1);
    window.resize(300, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    model.setRows(rowsOf({u"a"_s}));
    AnimationSettings::setEnabled(true);

    model.setRows(rowsOf({u"a"_s, u"b"_s}));
    QVariantAnimation *grow = list->rowAnimation(u"b"_s);
    QVERIFY(grow);
    QCOMPARE(grow->duration(), AnimatedKeyedList::kDurationMs);
    // Paused, the animation changes only through setCurrentTime, so each point is checked at an
    // exact time.
    grow->pause();
    struct Point {
        int ms;
        double height;
        double opacity;
    };
    // The height changes during the first two thirds, the opacity during the last third.
    for (const Point &p : {Point{0, 0, 0}, Point{125, 0.375, 0}, Point{250, 0.75, 0}, Point{333, 0.999, 0},
                           Point{400, 1, 0.4}, Point{450, 1, 0.7}}) {
        grow->setCurrentTime(p.ms);
        // 40 * 0.375 = 15 pixels at 125 ms.
        QCOMPARE(list->rowExtent(u"b"_s), static_cast<int>(std::lround(kRowHeight * p.height)));
        QVERIFY2(std::abs(list->rowOpacity(u"b"_s) - p.opacity) < 0.01, qPrintable(QString::number(p.ms)));
    }
    grow->resume();
    QTRY_VERIFY(!list->rowAnimation(u"b"_s));
    QCOMPARE(list->rowOpacity(u"b"_s), 1.0);
    QCOMPARE(list->sizeHint().height(), 2 * kRowHeight + 8);

    // Leaving runs the other way: fading first, then shrinking, then the row is gone.
    QPointer<QWidget> a = list->rowWidget(u"a"_s);
    a->setFocus();
    QTRY_VERIFY(a->hasFocus());
    // Removing the focused row: the focus moves to the next row at once, and the leaving row's
    // container ignores the mouse while it animates.
    model.setRows(rowsOf({u"b"_s}));
    // The leaving row takes no more input; the focus moves on as Tab would move it.
    QVERIFY(list->rowWidget(u"b"_s)->hasFocus());
    QVERIFY(a->parentWidget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVariantAnimation *shrink = list->rowAnimation(u"a"_s);
    QVERIFY(shrink);
    // The leaving row still counts as shown until its animation ends.
    QCOMPARE(list->shownRowCount(), 2);
    shrink->pause();
    // Fading first: at 100 ms the opacity is 1 - 100 / 167 = 0.4 while the height is still full.
    shrink->setCurrentTime(100);
    QCOMPARE(list->rowExtent(u"a"_s), kRowHeight);
    QVERIFY(std::abs(list->rowOpacity(u"a"_s) - 0.4) < 0.01);
    // Shrinking over the last two thirds: at 333 ms it is (333 - 167) / 333 = half done, so 20
    // pixels with opacity 0.
    shrink->setCurrentTime(333);
    QCOMPARE(list->rowOpacity(u"a"_s), 0.0);
    QCOMPARE(list->rowExtent(u"a"_s), static_cast<int>(std::lround(kRowHeight * 0.5)));
    shrink->resume();
    QTRY_VERIFY(!a);
    QCOMPARE(list->shownRowCount(), 1);
    QCOMPARE(list->sizeHint().height(), kRowHeight);
}

// The next row takes the keys as the row with them starts to leave: scrolled into view
// while the leaving row still takes its room.
void TstAnimatedKeyedList::leavingRowHandsTheKeysOnInView()
{
    // Checks that the row taking the keys from a leaving row is scrolled into view before the
    // leaving row gives up its room.
    KeyedListModel model;
    model.setRows(rowsOf({u"a"_s, u"b"_s}));
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *list = new AnimatedKeyedList;
    list->setRowFactory(makeRow);
    list->setModel(&model, KeyedListModel::KeyRole);
    column->addWidget(list);
    area.setWidget(content);
    area.setWidgetResizable(true);
    // Room for the first row only.
    area.resize(300, kRowHeight + 20);
    area.show();
    // An active window is needed for setFocus to give a the focus.
    QVERIFY(QTest::qWaitForWindowActive(&area));
    QTRY_VERIFY(list->rowWidget(u"b"_s));
    QPointer<QWidget> a = list->rowWidget(u"a"_s);
    QWidget *b = list->rowWidget(u"b"_s);
    a->setFocus();
    QTRY_VERIFY(a->hasFocus());
    QVERIFY(!test::isInView(b));

    AnimationSettings::setEnabled(true);
    model.setRows(rowsOf({u"b"_s}));
    QVariantAnimation *shrink = list->rowAnimation(u"a"_s);
    QVERIFY(shrink);
    // With the shrink paused a keeps its full height, so b can only come into view by the area
    // scrolling.
    shrink->pause();
    QVERIFY(b->hasFocus());
    QTRY_VERIFY(test::isInView(b));
    shrink->resume();
    QTRY_VERIFY(!a);
    QVERIFY(test::isInView(b));
}

KESTRIO_TEST_MAIN(TstAnimatedKeyedList)
#include "tst_animated_keyed_list.moc"
