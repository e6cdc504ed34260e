/*
 * Tests VariableHeightListView, a list whose rows take their heights from the delegate's size
 * hints, and RowHeightTree, which keeps per-row heights and answers offsets and the row at an
 * offset. In a long list the view measures only the rows it shows and counts the rest with the
 * mean of the rows it has measured. A delegate that counts its size hints lets tests check how
 * much gets measured. verifyRowsInViewAgree checks that the rows in view tile the viewport as
 * their rectangles say. The tree tests replay each change on plain vectors of heights and compare
 * every offset.
 */
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/focus_in_view_filter.h"
#include "widgets/foundation/row_height_tree.h"
#include "widgets/foundation/variable_height_list_view.h"

#include <QAbstractListModel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QtTest>

#include <vector>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// Rows 20 to 60 pixels high, in an uneven pattern.
class HeightsModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list: only the invalid root has rows.
        return parent.isValid() ? 0 : int(m_heights.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Heights come back only under Qt::UserRole, the role that CountingDelegate reads.
        return role == Qt::UserRole ? QVariant(m_heights[size_t(index.row())]) : QVariant();
    }
    void resetRows(int count)
    {
        beginResetModel();
        m_heights.resize(size_t(count));
        // row * 37 % 5 runs unevenly through 0 to 4, giving heights from 20 to 60. Row 1 gives 37
        // % 5 = 2, so 40; row 2 gives 74 % 5 = 4, so 60.
        for (int row = 0; row < count; ++row)
            m_heights[size_t(row)] = 20 + (row * 37 % 5) * 10;
        endResetModel();
    }
    void resetUniform(int count, int height)
    {
        beginResetModel();
        m_heights.assign(size_t(count), height);
        endResetModel();
    }
    void insertAt(int row, int count, int height = 45)
    {
        // The begin and end calls bracket the change, so the view hears of the new rows with the
        // vector already updated.
        beginInsertRows({}, row, row + count - 1);
        m_heights.insert(m_heights.begin() + row, size_t(count), height);
        endInsertRows();
    }
    void removeAt(int row, int count)
    {
        beginRemoveRows({}, row, row + count - 1);
        m_heights.erase(m_heights.begin() + row, m_heights.begin() + row + count);
        endRemoveRows();
    }
    void scale(int first, int last, int factor)
    {
        for (int row = first; row <= last; ++row)
            m_heights[size_t(row)] *= factor;
        // Announced as changed data, so the view measures these rows again.
        Q_EMIT dataChanged(index(first), index(last));
    }
    void setHeight(int row, int height)
    {
        m_heights[size_t(row)] = height;
        Q_EMIT dataChanged(index(row), index(row));
    }
    [[nodiscard]] int height(int row) const { return m_heights[size_t(row)]; }

private:
    std::vector<int> m_heights;
};

// Counts its size hints; the height is the model's, times a factor that a
// test may raise behind the view's back.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++calls;
        // Multiplying by factor changes the height without the model telling the view.
        return {option.rect.width(), index.data(Qt::UserRole).toInt() * factor};
    }
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}

    mutable int calls = 0;
    int factor = 1;
};

struct ListFixture {
    ListFixture()
    {
        view.setItemDelegate(delegate);
        view.setModel(&model);
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Counting starts once the window is up, so only the measuring done for the reset below is
        // counted.
        delegate->calls = 0;
        model.resetRows(kRows);
        // Runs the events the reset left pending before a test looks at the view.
        QCoreApplication::processEvents();
    }
    [[nodiscard]] int viewHeight() const { return view.viewport()->height(); }
    [[nodiscard]] QModelIndex topIndex() const { return view.indexAt(QPoint(5, 0)); }

    // Long enough that a reset measures only the rows in view, as aResetMeasuresOnlyTheRowsInView
    // checks.
    static constexpr int kRows = 50000;
    HeightsModel model;
    VariableHeightListView view;
    // The view is declared first, so it exists when the delegate is constructed, and as the
    // delegate's parent it deletes the delegate.
    CountingDelegate *delegate = new CountingDelegate(&view);
};

// A list of a few hundred rows in an active window, as the keyboard meets it.
struct ActiveList {
    ActiveList()
    {
        model.resetRows(300);
        view.setItemDelegate(new CountingDelegate(&view));
        view.setModel(&model);
        view.resize(300, 400);
        view.setFocusPolicy(Qt::StrongFocus);
        view.show();
        view.activateWindow();
        // Waits for activation, not just exposure, since keys and focus go only to the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
    HeightsModel model;
    VariableHeightListView view;
};

// Every point of the viewport hits the row whose rectangle holds it, each row as high
// as its size hint and right below the one before.
void verifyRowsInViewAgree(const ListFixture &f)
{
    // The previous sample's row, which starts out invalid so the first row has no neighbour to
    // compare with.
    QModelIndex previous;
    // Every row is at least 20 pixels high, so sampling every third pixel meets each row in view
    // at least once.
    for (int y = 0; y < f.viewHeight(); y += 3) {
        const QModelIndex index = f.view.indexAt(QPoint(5, y));
        QVERIFY2(index.isValid(), qPrintable(QString::number(y)));
        const QRect rect = f.view.visualRect(index);
        QVERIFY2(rect.contains(5, y), qPrintable(QString::number(y)));
        // The rectangle's height is the size hint, the model's height times the delegate's factor.
        QCOMPARE(rect.height(), f.model.height(index.row()) * f.delegate->factor);
        QCOMPARE(rect.width(), f.view.viewport()->width());
        // When the sampled row changes, the new row must be the next one and start one pixel below
        // the previous bottom. That rules out gaps, overlaps and skipped rows.
        if (previous.isValid() && previous != index) {
            QCOMPARE(index.row(), previous.row() + 1);
            QCOMPARE(rect.top(), f.view.visualRect(previous).bottom() + 1);
        }
        previous = index;
    }
}

} // namespace

class TstVariableHeightListView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        // The focus tests below rely on this filter being installed on the application.
        FocusInViewFilter::install(*qApp);
    }
    void aResetMeasuresOnlyTheRowsInView();
    void aListOfOrdinaryLengthIsMeasuredWhole();
    void movingTheCurrentRowRepaintsPastItsEdges();
    void rowsInViewAgree_data();
    void rowsInViewAgree();
    void remeasuredRowsKeepTheTopRowInPlace_data();
    void remeasuredRowsKeepTheTopRowInPlace();
    void scrollToBringsAFarRowIntoView_data();
    void scrollToBringsAFarRowIntoView();
    void keysMoveByRowsAndPages();
    void rowWidgetsFollowJumps_data();
    void rowWidgetsFollowJumps();
    void keyboardComesInOnARowInView_data();
    void keyboardComesInOnARowInView();
    void focusBringsARowWidgetIntoView_data();
    void focusBringsARowWidgetIntoView();
    void theWheelScrollsByTheBarsSteps();
    void heightTreeAgreesWithPlainSums_data();
    void heightTreeAgreesWithPlainSums();
    void heightTreeCountsEachMeasuredRowOnce();
    void estimatesFollowTheRowsMeasuredSince_data();
    void estimatesFollowTheRowsMeasuredSince();
};

void TstVariableHeightListView::aResetMeasuresOnlyTheRowsInView()
{
    ListFixture f;
    // A synchronous repaint makes the view lay out and measure what it shows before the count is
    // read.
    f.view.viewport()->repaint();
    // Rows at least 20 pixels high: some 20 rows fill the view.
    QVERIFY2(f.delegate->calls <= 60, qPrintable(QString::number(f.delegate->calls)));
    QCOMPARE(f.topIndex().row(), 0);
    QCOMPARE(f.view.visualRect(f.model.index(0)), QRect(0, 0, f.view.viewport()->width(), f.model.height(0)));
    // The rest count with the mean of the measured rows.
    QVERIFY(f.view.verticalScrollBar()->maximum() > ListFixture::kRows * 20);
    // Heights lie between 20 and 60, so any mean of them puts the total strictly between kRows *
    // 20 and kRows * 60.
    QVERIFY(f.view.verticalScrollBar()->maximum() < ListFixture::kRows * 60);
}

void TstVariableHeightListView::aListOfOrdinaryLengthIsMeasuredWhole()
{
    ListFixture f;
    // A list of exactly kMeasuredWhole rows is still measured row by row.
    f.model.resetRows(VariableHeightListView::kMeasuredWhole);
    f.view.viewport()->repaint();
    // Its scroll bar is exact, as the rows' heights add up.
    int total = 0;
    for (int row = 0; row < f.model.rowCount(); ++row)
        total += f.model.height(row);
    // The bar's maximum is the content height minus the viewport's height.
    QCOMPARE(f.view.verticalScrollBar()->maximum(), total - f.viewHeight());
}

// Records the regions the viewport paints.
class PaintedRegions : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets every paint go on to the viewport; the filter only collects the
        // regions.
        return false;
    }
    QRegion painted;
};

void TstVariableHeightListView::movingTheCurrentRowRepaintsPastItsEdges()
{
    ListFixture f;
    f.view.setFocus();
    f.view.setCurrentIndex(f.model.index(1));
    QCoreApplication::processEvents();
    PaintedRegions regions;
    f.view.viewport()->installEventFilter(&regions);
    const QRect before = f.view.visualRect(f.model.index(1));
    f.view.setCurrentIndex(f.model.index(2));
    // Repaints are queued, so the test waits for one to arrive.
    QTRY_VERIFY(!regions.painted.isEmpty());
    // A ring drawn around the old row reached into the rows above and below it.
    const QRect ring = before.adjusted(0, -VariableHeightListView::kFocusRingReach, 0,
                                       VariableHeightListView::kFocusRingReach);
    // The painted region must cover the old row plus kFocusRingReach above and below it, so no
    // trace of the ring stays on the neighbouring rows.
    QCOMPARE(regions.painted.intersected(ring), QRegion(ring));
}

void TstVariableHeightListView::rowsInViewAgree_data()
{
    // Each action number picks a case of the switch in rowsInViewAgree.
    QTest::addColumn<int>("action");
    QTest::newRow("at the top") << 0;
    QTest::newRow("scrolled to the end") << 1;
    QTest::newRow("dragged to the middle") << 2;
    QTest::newRow("rows inserted above the view") << 3;
    QTest::newRow("rows removed above the view") << 4;
    QTest::newRow("back at the top after the end") << 5;
    QTest::newRow("reset to fewer rows, at the end") << 6;
    QTest::newRow("reset to fewer rows and back, at the end") << 7;
}

void TstVariableHeightListView::rowsInViewAgree()
{
    QFETCH(int, action);
    ListFixture f;
    QScrollBar *bar = f.view.verticalScrollBar();
    switch (action) {
    case 1:
    case 5:
        // Action 5 goes to the end first, so its estimate has been corrected by the rows measured
        // there before it comes back up.
        f.view.scrollToBottom();
        if (action == 5)
            f.view.scrollToTop();
        break;
    case 2:
        bar->setValue(bar->maximum() / 2);
        break;
    case 3:
        bar->setValue(bar->maximum() / 2);
        // Rows inserted and removed at row 10 lie far above the view halfway down.
        f.model.insertAt(10, 100);
        break;
    case 4:
        bar->setValue(bar->maximum() / 2);
        f.model.removeAt(10, 100);
        break;
    case 6:
    case 7:
        bar->setValue(bar->maximum() / 2);
        // Scrolled halfway, the list is reset to a third of its rows, and action 7 then resets it
        // back to its full count.
        f.model.resetRows(ListFixture::kRows / 3);
        if (action == 7)
            f.model.resetRows(ListFixture::kRows);
        f.view.scrollToBottom();
        break;
    default:
        break;
    }
    verifyRowsInViewAgree(f);
    // At the end, the last row's bottom is the viewport's last pixel and the bar is at its
    // maximum, even though most rows were only estimated.
    if (action == 1 || action == 6 || action == 7) {
        const QModelIndex last = f.model.index(f.model.rowCount() - 1);
        QCOMPARE(f.view.visualRect(last).bottom(), f.viewHeight() - 1);
        QCOMPARE(bar->value(), bar->maximum());
    }
    if (action == 5)
        QCOMPARE(f.view.visualRect(f.model.index(0)).top(), 0);
}

void TstVariableHeightListView::remeasuredRowsKeepTheTopRowInPlace_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("laid out again") << 0;
    QTest::newRow("data changed") << 1;
    QTest::newRow("scrolled up into taller rows") << 2;
}

void TstVariableHeightListView::remeasuredRowsKeepTheTopRowInPlace()
{
    QFETCH(int, action);
    ListFixture f;
    QScrollBar *bar = f.view.verticalScrollBar();
    // Row 20000 is put at the top, then the view scrolls 10 pixels more, so that row's top sits at
    // -10.
    f.view.scrollTo(f.model.index(20000), QAbstractItemView::PositionAtTop);
    bar->setValue(bar->value() + 10);
    const QModelIndex top = f.topIndex();
    const int y = f.view.visualRect(top).top();
    QCOMPARE(top.row(), 20000);
    QCOMPARE(y, -10);
    // Kept to show that rows measured taller below raise the bar's range.
    const int maximum = bar->maximum();
    int expectedY = y;
    switch (action) {
    case 0:
        // Every size hint doubles, and the layout is redone over rows already measured.
        f.delegate->factor = 2;
        f.view.doItemsLayout();
        break;
    case 1:
        // Rows 19990 to 20030, around the top row, triple in the model.
        f.model.scale(19990, 20030, 3);
        break;
    case 2:
        // The rows above were never measured; they turn out three times their estimate.
        f.delegate->factor = 3;
        // Scrolling up 72 pixels brings never-measured rows above into view. The old top row must
        // move down by exactly the 72 scrolled, whatever those rows turn out to measure.
        bar->setValue(bar->value() - 72);
        expectedY = y + 72;
        break;
    }
    // Whatever was remeasured, the top row stays at the same pixel.
    QCOMPARE(f.view.visualRect(top).top(), expectedY);
    // (Scrolled up, the rows in view were measured before the delegate changed.)
    if (action != 2) {
        QCOMPARE(f.topIndex(), top);
        // Taller rows raise the total, so the bar's maximum grows.
        QVERIFY(bar->maximum() > maximum);
        verifyRowsInViewAgree(f);
    }
}

void TstVariableHeightListView::scrollToBringsAFarRowIntoView_data()
{
    QTest::addColumn<int>("hint");
    QTest::addColumn<int>("row");
    QTest::newRow("ensure visible, below") << int(QAbstractItemView::EnsureVisible) << 40000;
    QTest::newRow("at the top") << int(QAbstractItemView::PositionAtTop) << 40000;
    QTest::newRow("at the bottom") << int(QAbstractItemView::PositionAtBottom) << 40000;
    QTest::newRow("in the center") << int(QAbstractItemView::PositionAtCenter) << 40000;
    // Row 49999 cannot be put at the top, nor row 0 at the bottom, without running past the list's
    // ends.
    QTest::newRow("at the top, the last row") << int(QAbstractItemView::PositionAtTop) << 49999;
    QTest::newRow("at the bottom, the first row") << int(QAbstractItemView::PositionAtBottom) << 0;
}

void TstVariableHeightListView::scrollToBringsAFarRowIntoView()
{
    QFETCH(int, hint);
    QFETCH(int, row);
    ListFixture f;
    const QModelIndex target = f.model.index(row);
    // The jump is far enough that the rows around the target were never measured before the call.
    f.view.scrollTo(target, QAbstractItemView::ScrollHint(hint));
    const QRect rect = f.view.visualRect(target);
    // Hit testing at the rectangle's centre must return the target, so geometry and indexAt agree
    // after the jump.
    QCOMPARE(f.view.indexAt(rect.center()), target);
    QVERIFY(f.view.viewport()->rect().contains(rect));
    const int height = f.viewHeight();
    if (row == 0 || row == ListFixture::kRows - 1) {
        // The list's ends stay at the viewport's.
        QCOMPARE(row == 0 ? rect.top() : rect.bottom(), row == 0 ? 0 : height - 1);
    } else if (hint == QAbstractItemView::PositionAtTop) {
        QCOMPARE(rect.top(), 0);
    } else if (hint == QAbstractItemView::PositionAtCenter) {
        // Allows one pixel for the rounding when heights are odd.
        QVERIFY(qAbs(rect.center().y() - height / 2) <= 1);
    } else {
        QCOMPARE(rect.bottom(), height - 1);
    }
    verifyRowsInViewAgree(f);
}

void TstVariableHeightListView::rowWidgetsFollowJumps_data()
{
    QTest::addColumn<QString>("jump");
    QTest::newRow("scrollTo") << u"scrollTo"_s;
    QTest::newRow("bar to the end") << u"bar"_s;
    QTest::newRow("End key") << u"end"_s;
}

// A widget placed on a row (the history's request form on its last one) stays on
// its row when the list jumps further than a screen.
void TstVariableHeightListView::rowWidgetsFollowJumps()
{
    QFETCH(QString, jump);
    ActiveList list;
    HeightsModel &model = list.model;
    VariableHeightListView &view = list.view;
    // Row 299 is the last of ActiveList's 300 rows.
    const QModelIndex last = model.index(299);
    auto *field = new QLineEdit;
    view.setIndexWidget(last, field);
    // Lets the view place the field on its row before the jump.
    QCoreApplication::processEvents();
    if (jump == u"scrollTo")
        view.scrollTo(last);
    else if (jump == u"bar")
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    else
        QTest::keyClick(&view, Qt::Key_End);
    QCoreApplication::processEvents();
    QVERIFY(view.viewport()->rect().contains(view.visualRect(last)));
    // The field must be moved onto the row's new rectangle rather than left where it was placed.
    QCOMPARE(field->geometry(), view.visualRect(last));
}

void TstVariableHeightListView::keyboardComesInOnARowInView_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<bool>("scrolls");
    // With no current row, Tab makes row 150, the first one wholly in view, current without
    // scrolling.
    QTest::newRow("none yet, Tab") << -1 << int(Qt::TabFocusReason) << 150 << false;
    QTest::newRow("scrolled away, Tab") << 3 << int(Qt::TabFocusReason) << 3 << true;
    QTest::newRow("scrolled away, Backtab") << 3 << int(Qt::BacktabFocusReason) << 3 << true;
    QTest::newRow("scrolled away, given") << 3 << int(Qt::OtherFocusReason) << 3 << true;
    QTest::newRow("in view, Tab") << 151 << int(Qt::TabFocusReason) << 151 << false;
    // Row 149 shows only its foot, so it has to be scrolled fully into view.
    QTest::newRow("cut at the top, Tab") << 149 << int(Qt::TabFocusReason) << 149 << true;
    // A click chooses its own row right after; scrolling first would move another under it.
    QTest::newRow("scrolled away, click") << 3 << int(Qt::MouseFocusReason) << 3 << false;
}

// Its mark must show where the keyboard is, on the row the page shows: the current row
// stays current and comes into view; without one, a row in view becomes current.
void TstVariableHeightListView::keyboardComesInOnARowInView()
{
    QFETCH(int, current);
    QFETCH(int, reason);
    QFETCH(int, currentAfter);
    QFETCH(bool, scrolls);
    ActiveList list;
    HeightsModel &model = list.model;
    VariableHeightListView &view = list.view;
    // The window's activation gave the list the keys, and with them a current row.
    view.setCurrentIndex(current >= 0 ? model.index(current) : QModelIndex());
    // Clearing the focus makes the setFocus below a fresh arrival, with the reason from the data
    // row.
    view.clearFocus();
    // Row 149's foot at the top, 150 wholly in view below it.
    view.scrollTo(model.index(150), QAbstractItemView::PositionAtTop);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() - 8);
    // The bar's value is kept to show that the rows that must not scroll stay put.
    const int top = view.verticalScrollBar()->value();

    view.setFocus(Qt::FocusReason(reason));
    QTRY_VERIFY(view.hasFocus());
    QCOMPARE(view.currentIndex().row(), currentAfter);
    // Scrolling only needs the current row wholly inside the viewport, not at any particular
    // place.
    if (scrolls)
        QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
    else
        QCOMPARE(view.verticalScrollBar()->value(), top);
}

void TstVariableHeightListView::focusBringsARowWidgetIntoView_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fromTheEnd");
    QTest::addColumn<bool>("byTab"); // else handed on by the program
    QTest::newRow("far below, Tab") << 250 << false << true;
    QTest::newRow("far above, Tab") << 5 << true << true;
    QTest::newRow("far below, handed on") << 250 << false << false;
}

// As Tab moves the focus into a control that a row holds (a form at the list's end), or
// the program hands it the keys.
void TstVariableHeightListView::focusBringsARowWidgetIntoView()
{
    QFETCH(int, row);
    QFETCH(bool, fromTheEnd);
    QFETCH(bool, byTab);
    ActiveList list;
    HeightsModel &model = list.model;
    VariableHeightListView &view = list.view;
    auto *field = new QLineEdit;
    view.setIndexWidget(model.index(row), field);
    // Row 5 lies far above once the list is at its end; row 250 already lies far below.
    if (fromTheEnd)
        view.scrollToBottom();
    const QRect area = view.viewport()->rect();
    // The field starts wholly outside the viewport; the wait lets the scroll and the field's
    // placement settle.
    QTRY_VERIFY(!area.intersects(QRect(field->mapTo(view.viewport(), QPoint(0, 0)), field->size())));

    if (byTab) {
        view.setFocus();
        QTRY_VERIFY(view.hasFocus());
        // Tab from the list should carry the focus on into the row's field.
        QTest::keyClick(&view, Qt::Key_Tab);
    } else {
        giveFocusInView(field);
    }
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(area.contains(QRect(field->mapTo(view.viewport(), QPoint(0, 0)), field->size())));
    // The field's centre must hit its own row, so it moved with the row rather than on its own.
    QCOMPARE(view.indexAt(field->geometry().center()).row(), row);
}

void TstVariableHeightListView::keysMoveByRowsAndPages()
{
    ListFixture f;
    f.view.setFocus();
    f.view.setCurrentIndex(f.model.index(0));
    // The row at the viewport's last pixel, before paging.
    const int lastInView = f.view.indexAt(QPoint(5, f.viewHeight() - 1)).row();

    QTest::keyClick(&f.view, Qt::Key_PageDown);
    const QModelIndex paged = f.view.currentIndex();
    // Page Down lands at or past the row that was last in view, and the new current row is wholly
    // shown.
    QVERIFY2(paged.row() >= lastInView, qPrintable(QString::number(paged.row())));
    QVERIFY(f.view.viewport()->rect().contains(f.view.visualRect(paged)));

    QTest::keyClick(&f.view, Qt::Key_End);
    const QModelIndex last = f.model.index(ListFixture::kRows - 1);
    QCOMPARE(f.view.currentIndex(), last);
    // End puts the last row flush with the viewport's bottom, with the rows above it agreeing with
    // their rectangles.
    QCOMPARE(f.view.visualRect(last).bottom(), f.viewHeight() - 1);
    verifyRowsInViewAgree(f);

    QTest::keyClick(&f.view, Qt::Key_PageUp);
    // Page Up moves back from the last row and keeps the new current row in view.
    QVERIFY(f.view.currentIndex().row() < ListFixture::kRows - 1);
    QVERIFY(f.view.viewport()->rect().contains(f.view.visualRect(f.view.currentIndex())));

    QTest::keyClick(&f.view, Qt::Key_Home);
    QCOMPARE(f.view.currentIndex(), f.model.index(0));
    // Home brings row 0 back flush with the top.
    QCOMPARE(f.view.visualRect(f.model.index(0)).top(), 0);

    QTest::keyClick(&f.view, Qt::Key_Down);
    QCOMPARE(f.view.currentIndex(), f.model.index(1));
}

void TstVariableHeightListView::theWheelScrollsByTheBarsSteps()
{
    ListFixture f;
    // A single step of 24 makes the expected offset a whole multiple of a known step.
    f.view.verticalScrollBar()->setSingleStep(24);
    f.view.viewport()->repaint();
    const QPoint middle = f.view.viewport()->rect().center();
    // One notch of the wheel downward, an angle delta of -120, at the viewport's middle.
    QWheelEvent wheel(middle, f.view.viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.view.viewport(), &wheel);
    const int lines = QApplication::wheelScrollLines();
    // One notch scrolls wheelScrollLines steps of the bar. With 3 lines that is 72 pixels, leaving
    // row 0's top at -72.
    QCOMPARE(f.view.verticalScrollBar()->value(), 24 * lines);
    QCOMPARE(f.view.visualRect(f.model.index(0)).top(), -24 * lines);
    verifyRowsInViewAgree(f);
}

// Offsets and rows at offsets, after the list grows, shrinks and has rows measured, are
// those of plain sums over the heights.
void TstVariableHeightListView::heightTreeAgreesWithPlainSums_data()
{
    QTest::addColumn<QList<int>>("counts");
    // Counts step both across neighbouring values, such as 63, 64 and 65, and by large jumps, in
    // both directions and through zero.
    QTest::newRow("fewer") << QList<int>{1000, 999, 517, 64, 63, 1};
    QTest::newRow("more") << QList<int>{1, 2, 63, 64, 65, 1000};
    QTest::newRow("fewer and more in turn") << QList<int>{1000, 300, 700, 129, 128, 1000};
    QTest::newRow("none and back") << QList<int>{100, 0, 100};
}

void TstVariableHeightListView::heightTreeAgreesWithPlainSums()
{
    QFETCH(QList<int>, counts);
    RowHeightTree tree;
    std::vector<int> heights;
    int step = 0;
    for (const int count : counts) {
        // Rows added by each resize get their own height per step: 20, then 27, then 34, and so
        // on.
        const int added = 20 + step * 7;
        tree.resize(count, added);
        heights.resize(size_t(count), added);
        // Some rows measured at a height of their own.
        for (int row = step % 3; row < count; row += 5) {
            // Every fifth row from step % 3 is measured at a height of 10 to 59, since (row * 13 +
            // step) % 50 lies between 0 and 49.
            heights[size_t(row)] = 10 + (row * 13 + step) % 50;
            tree.setMeasured(row, heights[size_t(row)]);
        }
        ++step;
        QCOMPARE(tree.count(), count);
        int offset = 0;
        for (int row = 0; row < count; ++row) {
            // offsetOf is the sum of the heights above the row, and rowAt maps both the row's
            // first and last pixel back to it.
            QCOMPARE(tree.offsetOf(row), offset);
            QCOMPARE(tree.rowAt(offset), row);
            QCOMPARE(tree.rowAt(offset + heights[size_t(row)] - 1), row);
            offset += heights[size_t(row)];
        }
        QCOMPARE(tree.total(), offset);
        // offsetOf(count) is one past the last row, which equals the total.
        QCOMPARE(tree.offsetOf(count), offset);
    }
}

// Measured again, forgotten, removed: the tree's count and sum of measured rows are
// those of the rows it holds measured now, and estimates leave those rows alone.
void TstVariableHeightListView::heightTreeCountsEachMeasuredRowOnce()
{
    RowHeightTree tree;
    std::vector<int> heights(300, 25);
    std::vector<bool> measured(300, false);
    tree.resize(300, 25);
    // Rebuilds from the vectors what the tree should report: which rows are measured, every
    // offset, the total, and the count and sum of the measured rows.
    const auto agree = [&] {
        int count = 0;
        qint64 sum = 0;
        int offset = 0;
        for (size_t row = 0; row < heights.size(); ++row) {
            if (measured[row]) {
                ++count;
                sum += heights[row];
            }
            QCOMPARE(tree.isMeasured(int(row)), bool(measured[row]));
            QCOMPARE(tree.offsetOf(int(row)), offset);
            offset += heights[row];
        }
        QCOMPARE(tree.total(), offset);
        QCOMPARE(tree.measuredCount(), count);
        QCOMPARE(tree.measuredSum(), sum);
    };
    const auto measure = [&](int first, int last, int height) {
        for (int row = first; row <= last; ++row) {
            // Heights vary with row % 7, so a row off by one place changes the offsets.
            tree.setMeasured(row, height + row % 7);
            heights[size_t(row)] = height + row % 7;
            measured[size_t(row)] = true;
        }
    };
    measure(10, 60, 40);
    agree();
    // Rows 30 to 60 are measured again and must be counted once each, their new heights replacing
    // the old ones in the sum.
    measure(30, 90, 70);
    agree();
    // forget takes an inclusive range, so 50 to 55 is six rows, matching the fill from 50 up to
    // 56.
    tree.forget(50, 55);
    std::fill(measured.begin() + 50, measured.begin() + 56, false);
    agree();
    // remove takes a first row and a count, so 40 rows from row 20 go, matching the erase of rows
    // 20 up to 60.
    tree.remove(20, 40);
    heights.erase(heights.begin() + 20, heights.begin() + 60);
    measured.erase(measured.begin() + 20, measured.begin() + 60);
    agree();
    // Ten unmeasured rows, 33 high, go in at row 5.
    tree.insert(5, 10, 33);
    heights.insert(heights.begin() + 5, 10, 33);
    measured.insert(measured.begin() + 5, 10, false);
    agree();
    // Only unmeasured rows take the estimate of 18; measured rows keep their heights.
    tree.estimateUnmeasured(18);
    for (size_t row = 0; row < heights.size(); ++row) {
        if (!measured[row])
            heights[row] = 18;
    }
    agree();
    // Only the measured marks go; every height stays, so the offsets do not move.
    tree.forgetAll();
    std::fill(measured.begin(), measured.end(), false);
    agree();
}

namespace {

// What happens between the first layout and the check of the estimate.
enum class Since { narrowed, remeasured, removed, newModel, reset };

} // namespace

Q_DECLARE_METATYPE(Since)

void TstVariableHeightListView::estimatesFollowTheRowsMeasuredSince_data()
{
    QTest::addColumn<Since>("since");
    // How high the rows are afterwards, and whether the rows not measured again count
    // with that height too (a reset leaves them the heights they had).
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wholeList");
    // Rows that wrap to twice their height in the narrower view.
    QTest::newRow("the window narrowed") << Since::narrowed << 60 << true;
    // Row 0 changes back and forth but ends at 30, so it must count once, with its last height.
    QTest::newRow("a row measured again and again") << Since::remeasured << 30 << true;
    QTest::newRow("measured rows removed") << Since::removed << 30 << true;
    // The other model's rows are all 50, and nothing measured on the first model may count.
    QTest::newRow("another model") << Since::newModel << 50 << true;
    QTest::newRow("the model reset") << Since::reset << 50 << false;
}

// A long list: rows out of view count with the mean of the rows measured, each
// once, since the heights were last forgotten or the model changed.
void TstVariableHeightListView::estimatesFollowTheRowsMeasuredSince()
{
    QFETCH(Since, since);
    QFETCH(int, height);
    QFETCH(bool, wholeList);
    constexpr int kRows = 20000;
    HeightsModel model;
    model.resetUniform(kRows, 30);
    HeightsModel other;
    other.resetUniform(kRows, 50);
    VariableHeightListView view;
    auto *delegate = new CountingDelegate(&view);
    view.setItemDelegate(delegate);
    view.setModel(&model);
    view.resize(300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar *bar = view.verticalScrollBar();
    // indexAt makes the view lay out. The bar's maximum plus the viewport's height is then the
    // content height the view counts.
    const auto laidOut = [&] {
        static_cast<void>(view.indexAt(QPoint(5, 0)));
        return bar->maximum() + view.viewport()->height();
    };
    // All rows are 30, so the estimate is exact: 20000 * 30 = 600000.
    QCOMPARE(laidOut(), kRows * 30);

    HeightsModel *shown = &model;
    switch (since) {
    case Since::narrowed:
        // Every size hint now doubles to 60, and after the narrowing the estimate must follow the
        // rows measured since, giving 60 for every row.
        delegate->factor = 2;
        view.resize(200, 400);
        // Waits until the resize has reached the view.
        QTRY_COMPARE(view.width(), 200);
        break;
    case Since::remeasured:
        // Twenty changes to row 0, ending at 30. If every measurement were counted, the mean would
        // rise above 30.
        for (int i = 0; i < 10; ++i) {
            model.setHeight(0, 300);
            model.setHeight(0, 30);
        }
        break;
    case Since::removed:
        model.scale(0, 19, 3);
        QCOMPARE(view.visualRect(model.index(0)).height(), 90);
        // The first 20 rows, checked at 90 high, are removed with their measurements, so the
        // estimate goes back to 30.
        model.removeAt(0, 20);
        break;
    case Since::newModel:
        // Switching models drops every height measured on the first one.
        view.setModel(&other);
        shown = &other;
        break;
    case Since::reset:
        model.resetUniform(kRows, 50);
        break;
    }
    // For a reset, only the growth below is checked, since unmeasured rows may keep the heights
    // they had.
    const int total = laidOut();
    if (wholeList)
        QCOMPARE(total, shown->rowCount() * height);
    // Rows that come in below the view count with the same height.
    shown->insertAt(shown->rowCount(), 1000);
    // Appended below the view, the 1000 rows are not measured, so they add 1000 times the current
    // estimate rather than their own height of 45.
    QCOMPARE(laidOut(), total + 1000 * height);
}

KESTRIO_TEST_MAIN(TstVariableHeightListView)
#include "tst_variable_height_list_view.moc"
