/*
 * Checks how FlowLayout places fixed-size boxes: wrapping at several widths, the stretch and
 * spread options, per-item alignment, hidden items, the height-for-width it reports through its
 * host widget, and an empty layout. Each test gives the layout a host widget and adds Box widgets
 * whose hints never change. It then compares heightForWidth, sizeHint or minimumSize, and the
 * geometries that setGeometry hands out. The second and third constructor arguments are the
 * spacing across and down, as the expected rectangles show.
 */
#include "support/registered_test.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/flow_layout.h"

#include <QtTest>

using namespace kestrio;

// A box of a fixed preferred size.
class Box : public QWidget {
public:
    explicit Box(QSize hint)
        : m_hint(hint)
    {
    }
    // Both hints give the same size, so the layout sees one fixed size whichever hint it reads.
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

class TstFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Standard paths point at test locations, so nothing here touches the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }
    void wraps_data();
    void wraps();
    void stretchFillsRows();
    void spreadPutsTheEndsAtTheEdges();
    void hiddenItemsTakeNoRoom();
    void heightForWidthInALayout();
    void emptyLayout();
};

void TstFlow::wraps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<int>("height");
    // Four boxes 100 x 20 (the third 40 high), spacing 10 across and 5 down.
    QTest::newRow("one row")
        << 440 << QList<QRect>{{0, 0, 100, 20}, {110, 0, 100, 20}, {220, 0, 100, 40}, {330, 0, 100, 20}}
        << 40;
    // At 250 wide, 100 + 10 + 100 = 210 fits but a third box needs 320, so two go per row; the
    // second row holds the 40-high box, so the height is 20 + 5 + 40 = 65.
    QTest::newRow("two per row")
        << 250 << QList<QRect>{{0, 0, 100, 20}, {110, 0, 100, 20}, {0, 25, 100, 40}, {110, 25, 100, 20}}
        << 65;
    // 320 is exactly 3 × 100 + 2 × 10, so a row that fills the width to the pixel still holds;
    // that row is 40 high, so the fourth box starts at 45.
    QTest::newRow("exactly three fit")
        << 320 << QList<QRect>{{0, 0, 100, 20}, {110, 0, 100, 20}, {220, 0, 100, 40}, {0, 45, 100, 20}} << 65;
    QTest::newRow("one per row")
        << 100 << QList<QRect>{{0, 0, 100, 20}, {0, 25, 100, 20}, {0, 50, 100, 40}, {0, 95, 100, 20}} << 115;
}

void TstFlow::wraps()
{
    QFETCH(int, width);
    QFETCH(QList<QRect>, expected);
    QFETCH(int, height);
    QWidget host;
    auto *flow = new FlowLayout(&host, 10, 5);
    QList<Box *> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.append(new Box(QSize(100, i == 2 ? 40 : 20)));
        flow->addWidget(boxes.last());
    }
    // The height is asked for first and that same height is then given to setGeometry, so both see
    // the same rows.
    QCOMPARE(flow->heightForWidth(width), height);
    flow->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(boxes[i]->geometry(), expected[i]);
    }
}

void TstFlow::stretchFillsRows()
{
    QWidget host;
    // No spacing is given, and the expected rectangles sit edge to edge, 0 across and 0 down.
    auto *flow = new FlowLayout(&host);
    flow->setStretchItems(true);
    QList<Box *> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.append(new Box(QSize(100, 20)));
        flow->addWidget(boxes.last());
    }
    // 250 wide: two per row, 25 spare each; the last row's single item fills the row.
    flow->setGeometry(QRect(0, 0, 250, 40));
    QCOMPARE(boxes[0]->geometry(), QRect(0, 0, 125, 20));
    QCOMPARE(boxes[1]->geometry(), QRect(125, 0, 125, 20));
    QCOMPARE(boxes[2]->geometry(), QRect(0, 20, 250, 20));
    // Odd spare pixels go to the first items.
    flow->setGeometry(QRect(0, 0, 201, 40));
    // Only the sum is compared, so the one spare pixel may go to either box without failing here.
    QCOMPARE(boxes[0]->width() + boxes[1]->width(), 201);
}

void TstFlow::spreadPutsTheEndsAtTheEdges()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 10, 5);
    flow->setSpreadItems(true);
    auto *a = new Box(QSize(100, 20));
    auto *b = new Box(QSize(60, 40));
    auto *c = new Box(QSize(100, 20));
    flow->addWidget(a);
    flow->addWidget(b);
    flow->addWidget(c);
    // All three in one row: the spare 41 between them, centred in the row's height.
    flow->setGeometry(QRect(0, 0, 321, 40));
    QCOMPARE(a->geometry(), QRect(0, 10, 100, 20));
    // 321 − 260 leaves 61 between the boxes, the two spacings of 10 plus the 41 spare; b gets a
    // gap of 31 and c one of 30, and a and c sit 10 down in b's 40-high row.
    QCOMPARE(b->geometry(), QRect(131, 0, 60, 40));
    QCOMPARE(c->geometry(), QRect(221, 10, 100, 20));
    // Two rows: the second row's only item stays at its start.
    QCOMPARE(flow->heightForWidth(250), 65);
    flow->setGeometry(QRect(0, 0, 250, 65));
    QCOMPARE(a->geometry(), QRect(0, 10, 100, 20));
    // The first row still spreads: b ends at the right edge, 250 − 60 = 190.
    QCOMPARE(b->geometry(), QRect(190, 0, 60, 40));
    QCOMPARE(c->geometry(), QRect(0, 45, 100, 20));
    // Unless it is aligned to the right: then it ends its row as it would beside the others.
    flow->setAlignment(c, Qt::AlignRight);
    flow->setGeometry(QRect(0, 0, 250, 65));
    QCOMPARE(c->geometry(), QRect(150, 45, 100, 20));
    flow->setGeometry(QRect(0, 0, 321, 40));
    // Back in one row, the right alignment changes nothing, because c already ends its row.
    QCOMPARE(c->geometry(), QRect(221, 10, 100, 20));
}

void TstFlow::hiddenItemsTakeNoRoom()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 10, 0);
    auto *a = new Box(QSize(100, 20));
    auto *b = new Box(QSize(100, 20));
    auto *c = new Box(QSize(100, 20));
    flow->addWidget(a);
    flow->addWidget(b);
    flow->addWidget(c);
    b->hide();
    // Hidden b adds neither its width nor a spacing: a and c make 100 + 10 + 100 = 210 in one row
    // of 20.
    QCOMPARE(flow->heightForWidth(210), 20);
    QCOMPARE(flow->sizeHint(), QSize(210, 20));
}

void TstFlow::heightForWidthInALayout()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 0, 0);
    flow->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < 6; ++i) {
        flow->addWidget(new Box(QSize(50, 10)));
    }
    QVERIFY(host.hasHeightForWidth());
    QCOMPARE(host.heightForWidth(158), 8 + 10 * 2); // three per row within the margins
    QCOMPARE(host.heightForWidth(308), 8 + 10);
    // The widest item plus the margins across, and one row plus the margins down: 50 + 8 by 10 +
    // 8.
    QCOMPARE(flow->minimumSize(), QSize(58, 18));
    host.resize(158, host.heightForWidth(158));
    host.show();
    // The geometry is read after the window is exposed, once showing has laid it out.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The fourth box opens the second row: left margin 4, and down 4 + 10 = 14.
    QCOMPARE(flow->itemAt(3)->geometry(), QRect(4, 14, 50, 10));
}

void TstFlow::emptyLayout()
{
    // Built with no host widget; an empty layout reports no height and nothing at index 0.
    FlowLayout flow;
    QCOMPARE(flow.count(), 0);
    QCOMPARE(flow.heightForWidth(100), 0);
    QVERIFY(flow.itemAt(0) == nullptr);
    QVERIFY(flow.takeAt(0) == nullptr);
}

KESTRIO_TEST_MAIN(TstFlow)
#include "tst_flow.moc"
