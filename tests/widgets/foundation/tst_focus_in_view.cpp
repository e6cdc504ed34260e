/*
 * Checks scrollIntoView on a 200 by 200 scroll area over 1000 by 1000 content. Each row places a
 * child at a rectangle, scrolls the bars to a start, calls scrollIntoView on the child and
 * compares where the bars end. The expected values keep a margin of 50 beside the control. The
 * margin shrinks to half the spare room when the control leaves less than 100, and the control's
 * top goes to the view's top when it is taller than the view.
 */
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/focus_in_view.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace kestrio;

// A control scrolled into view: as far as it takes to show it whole, with room beside it
// where the view has some to spare, up and down and sideways.
class TstFocusInView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        test::applyProgramTheme();
    }
    void scrollsTheControlWholeIntoView_data();
    void scrollsTheControlWholeIntoView();
};

void TstFocusInView::scrollsTheControlWholeIntoView_data()
{
    // The view shows 200 by 200 of a content of 1000 by 1000.
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QPoint>("scrolledTo");
    QTest::addColumn<QPoint>("expected");

    // The control ends at 640; plus 50 is 690, and 690 − 200 = 490.
    QTest::newRow("below: its bottom 50 above the view's")
        << QRect(50, 600, 40, 40) << QPoint(0, 0) << QPoint(0, 490);
    QTest::newRow("above: its top 50 below the view's")
        << QRect(50, 300, 40, 40) << QPoint(0, 800) << QPoint(0, 250);
    QTest::newRow("to the right: its right edge 50 inside the view's")
        << QRect(600, 50, 40, 40) << QPoint(0, 0) << QPoint(490, 0);
    QTest::newRow("to the left: its left edge 50 inside the view's")
        << QRect(300, 50, 40, 40) << QPoint(800, 0) << QPoint(250, 0);
    QTest::newRow("below and to the right: both ways")
        << QRect(600, 600, 40, 40) << QPoint(0, 0) << QPoint(490, 490);
    // 160 high leaves 200 − 160 = 40 to spare, half of it 20, so the view starts at 600 − 20 =
    // 580.
    QTest::newRow("tall: half of what the view has to spare beside it")
        << QRect(50, 600, 40, 160) << QPoint(0, 0) << QPoint(0, 580);
    QTest::newRow("taller than the view: its top at the view's")
        << QRect(50, 600, 40, 300) << QPoint(0, 0) << QPoint(0, 600);
    // The control spans 180 to 220 against a view of 0 to 200; its bottom plus 50 is 270, so the
    // view starts at 70.
    QTest::newRow("partly shown: until it shows whole")
        << QRect(50, 180, 40, 40) << QPoint(0, 0) << QPoint(0, 70);
    QTest::newRow("already whole in view: nothing moves")
        << QRect(50, 100, 40, 40) << QPoint(20, 80) << QPoint(20, 80);
}

void TstFocusInView::scrollsTheControlWholeIntoView()
{
    QFETCH(QRect, control);
    QFETCH(QPoint, scrolledTo);
    QFETCH(QPoint, expected);

    QScrollArea area;
    // No frame and no bars, so the viewport is the full 200 by 200 that is checked below.
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setFixedSize(1000, 1000);
    auto *target = new QWidget(content);
    target->setGeometry(control);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(area.viewport()->size(), QSize(200, 200));
    // The bars are set only once the window is shown and sized, since their range, 0 to 800 here,
    // follows the viewport.
    area.horizontalScrollBar()->setValue(scrolledTo.x());
    area.verticalScrollBar()->setValue(scrolledTo.y());

    scrollIntoView(target);

    QCOMPARE(QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()), expected);
}

KESTRIO_TEST_MAIN(TstFocusInView)
#include "tst_focus_in_view.moc"
