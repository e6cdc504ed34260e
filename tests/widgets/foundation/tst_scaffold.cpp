/*
 * Tests ScaffoldMessenger, which holds a content widget and shows snack bars over it. For each
 * test, init builds a fresh 800 by 600 messenger with a label as its content and waits for it to
 * be exposed, and cleanup deletes it. showSnackBar returns the view it puts up, and that view
 * stays currentSnackBar until it closes. A bar closes when it is replaced, hidden, timed out or
 * dismissed, and closed reports which one as a SnackBarClosedReason. Closed views go away later,
 * so tests hold them in QPointer and wait for it to turn null.
 */
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace kestrio;
using namespace std::chrono_literals;

// Lets the arguments that QSignalSpy stores be read back as a closing reason.
Q_DECLARE_METATYPE(kestrio::SnackBarClosedReason)

class TstScaffold : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::applyProgramTheme(); }
    void init();
    void cleanup();
    void showsTextAtTheBottom();
    void placement_data();
    void placement();
    void replaceClosesThePreviousBar();
    void hideCurrent();
    void autoHidesAfterItsDuration();
    void timeCountsFromWhenTheWindowShows();
    void listenerTakingTheMessengerAway();
    void newContentStaysBelowTheBar();
    void contentWidgetIsTakenOver();
    void foundThroughParents();

private:
    // Recreated by init for every test function. A test may delete it and set it to null itself,
    // and cleanup's delete of null then does nothing.
    ScaffoldMessenger *messenger = nullptr;
    QLabel *page = nullptr;
};

void TstScaffold::init()
{
    QStandardPaths::setTestModeEnabled(true);
    // With animations off, geometry is checked straight after each call rather than partway
    // through a transition.
    AnimationSettings::setEnabled(false);
    messenger = new ScaffoldMessenger;
    page = new QLabel(QStringLiteral("page"));
    messenger->setContent(page);
    messenger->resize(800, 600);
    messenger->show();
    // Geometry checks rely on the window being laid out at its final size first.
    QVERIFY(QTest::qWaitForWindowExposed(messenger));
}

void TstScaffold::cleanup()
{
    delete messenger;
}

void TstScaffold::showsTextAtTheBottom()
{
    SnackBar snackBar;
    snackBar.text = QStringLiteral("<b>Network error.</b>");
    snackBar.backgroundColor = QColor::fromRgba(0xFFE3312A);
    SnackBarView *bar = messenger->showSnackBar(snackBar);
    QCOMPARE(messenger->currentSnackBar(), bar);
    QVERIFY(bar->isVisible());
    // No duration was set, so this is the default that a SnackBar carries.
    QCOMPARE(bar->snackBar().duration, 4000ms);
    auto *label = qobject_cast<QLabel *>(bar->content());
    QVERIFY(label);
    // Plain text format means the markup in the text is shown as typed, not rendered.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), snackBar.text);
    // Fixed bar: full width, on the bottom edge, painted in its colour.
    QCOMPARE(bar->geometry().bottom(), 599);
    QCOMPARE(bar->width(), 800);
    // Pixel (2, 2) lies inside the bar, so it must be painted in the background colour.
    QCOMPARE(bar->grab().toImage().pixelColor(2, 2), QColor::fromRgba(0xFFE3312A));
    // Resizing the window keeps it there.
    messenger->resize(500, 400);
    // The bar follows the window's new size: its bottom is at 399 and its width is 500.
    QCOMPARE(bar->geometry().bottom(), 399);
    QCOMPARE(bar->width(), 500);
}

void TstScaffold::placement_data()
{
    QTest::addColumn<bool>("floating");
    QTest::addColumn<int>("width");       // 0: none
    QTest::addColumn<QMargins>("margin"); // null: default
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("bottomGap");
    // A fixed bar spans the full 800 pixels and sits flush with the bottom edge.
    QTest::newRow("fixed") << false << 0 << QMargins() << 0 << 800 << 0;
    // With default margins, the bar starts at x 15 and leaves a 10-pixel gap below, so it is 800 -
    // 2 * 15 = 770 wide.
    QTest::newRow("floating, default margins") << true << 0 << QMargins() << 15 << 770 << 10;
    // A 260-wide bar is centred, so (800 - 260) / 2 gives x = 270.
    QTest::newRow("floating, 260 wide, centred") << true << 260 << QMargins() << 270 << 260 << 10;
    // Own margins of 8 on each side give 800 - 16 = 784 wide, and the bottom margin of 20 becomes
    // the gap.
    QTest::newRow("floating, own margins") << true << 0 << QMargins(8, 8, 8, 20) << 8 << 784 << 20;
}

void TstScaffold::placement()
{
    QFETCH(bool, floating);
    QFETCH(int, width);
    QFETCH(QMargins, margin);
    QFETCH(int, x);
    QFETCH(int, w);
    QFETCH(int, bottomGap);
    SnackBar snackBar;
    snackBar.text = QStringLiteral("Notice");
    snackBar.floating = floating;
    if (width > 0) {
        snackBar.width = width;
    }
    if (!margin.isNull()) {
        snackBar.margin = margin;
    }
    SnackBarView *bar = messenger->showSnackBar(snackBar);
    QCOMPARE(bar->x(), x);
    QCOMPARE(bar->width(), w);
    // bottom() is the last pixel row, so a bar flush with the 600-high window gives 600 - 599 - 1
    // = 0.
    QCOMPARE(600 - bar->geometry().bottom() - 1, bottomGap);
    QVERIFY(bar->height() > 0);
}

void TstScaffold::replaceClosesThePreviousBar()
{
    SnackBar first;
    first.text = QStringLiteral("first");
    // The QPointer turns null once the closed bar is deleted, which happens after the call
    // returns, hence QTRY_VERIFY below.
    QPointer<SnackBarView> a = messenger->showSnackBar(first);
    QSignalSpy closed(a.data(), &SnackBarView::closed);
    SnackBar second;
    second.text = QStringLiteral("second");
    SnackBarView *b = messenger->showSnackBar(second);
    // The first bar closes as soon as the second is shown, with reason remove, before anything is
    // deleted.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<SnackBarClosedReason>(), SnackBarClosedReason::remove);
    QCOMPARE(messenger->currentSnackBar(), b);
    QTRY_VERIFY(a.isNull());
    QVERIFY(b->isVisible());
}

void TstScaffold::hideCurrent()
{
    SnackBar snackBar;
    snackBar.text = QStringLiteral("x");
    QPointer<SnackBarView> bar = messenger->showSnackBar(snackBar);
    QSignalSpy closed(bar.data(), &SnackBarView::closed);
    messenger->hideCurrentSnackBar();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<SnackBarClosedReason>(), SnackBarClosedReason::hide);
    // Hiding leaves no current bar, so the second call below has nothing to close.
    QVERIFY(messenger->currentSnackBar() == nullptr);
    messenger->hideCurrentSnackBar(); // nothing on screen: nothing happens
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(bar.isNull());
}

void TstScaffold::autoHidesAfterItsDuration()
{
    SnackBar snackBar;
    snackBar.text = QStringLiteral("short");
    snackBar.duration = 50ms;
    QPointer<SnackBarView> bar = messenger->showSnackBar(snackBar);
    QSignalSpy closed(bar.data(), &SnackBarView::closed);
    QVERIFY(bar->isVisible());
    // The 50 ms timer has to run out in the event loop, so the spy is polled until closed arrives.
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<SnackBarClosedReason>(), SnackBarClosedReason::timeout);
    QVERIFY(messenger->currentSnackBar() == nullptr);

    // A bar replaced early does not close its successor when its time would be up.
    snackBar.duration = 30ms;
    // This bar is not kept; it is replaced before its 30 ms run out.
    messenger->showSnackBar(snackBar);
    SnackBar longer;
    longer.text = QStringLiteral("long");
    SnackBarView *kept = messenger->showSnackBar(longer);
    QSignalSpy keptClosed(kept, &SnackBarView::closed);
    // If the first bar's 30 ms timer had survived the replacement, it would have fired inside this
    // 100 ms wait.
    QVERIFY(!keptClosed.wait(100)); // longer than the first bar's duration
    QCOMPARE(messenger->currentSnackBar(), kept);
}

void TstScaffold::timeCountsFromWhenTheWindowShows()
{
    // A notice that arrives while the window is hidden is not used up before anyone saw it.
    messenger->hide();
    SnackBar snackBar;
    snackBar.text = QStringLiteral("while hidden");
    snackBar.duration = 50ms;
    // The window is hidden, so this bar is put up where nobody can see it.
    QPointer<SnackBarView> bar = messenger->showSnackBar(snackBar);
    QSignalSpy closed(bar.data(), &SnackBarView::closed);
    // Three times the duration passes without a timeout while the window stays hidden.
    QVERIFY(!closed.wait(150));
    QCOMPARE(messenger->currentSnackBar(), bar.data());

    messenger->show();
    QVERIFY(QTest::qWaitForWindowExposed(messenger));
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->geometry().bottom(), messenger->height() - 1);
    // The 50 ms count only starts once the window shows, so the timeout comes after this point.
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<SnackBarClosedReason>(), SnackBarClosedReason::timeout);
}

void TstScaffold::listenerTakingTheMessengerAway()
{
    SnackBar snackBar;
    snackBar.text = QStringLiteral("x");
    SnackBarView *bar = messenger->showSnackBar(snackBar);
    int closings = 0;
    // The listener deletes the messenger while the bar is still emitting closed.
    connect(bar, &SnackBarView::closed, this, [this, &closings] {
        ++closings;
        delete messenger;
        messenger = nullptr;
    });
    bar->dismiss();
    QCOMPARE(closings, 1);
    // Runs the deletions posted while the bar closed, now that the messenger itself is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(messenger == nullptr);
}

void TstScaffold::newContentStaysBelowTheBar()
{
    SnackBar snackBar;
    snackBar.text = QStringLiteral("x");
    SnackBarView *bar = messenger->showSnackBar(snackBar);
    messenger->setContent(new QLabel(QStringLiteral("new page")));
    // childAt returns the topmost child at a point, so the bar must stay above content that was
    // set after it.
    QWidget *hit = messenger->childAt(bar->geometry().center());
    QVERIFY(hit != nullptr);
    QVERIFY(hit == bar || bar->isAncestorOf(hit));
}

void TstScaffold::contentWidgetIsTakenOver()
{
    SnackBar snackBar;
    // A content widget replaces the text label and is taken over by the bar.
    QPointer<QLabel> content = new QLabel(QStringLiteral("REORDER"));
    snackBar.content = content;
    snackBar.floating = true;
    snackBar.width = 260;
    snackBar.backgroundColor = Qt::white;
    snackBar.borderColor = QColor::fromRgba(0xFF028801);
    snackBar.borderWidth = 0.5;
    snackBar.borderRadius = 12;
    snackBar.padding = QMargins(8, 8, 8, 8);
    SnackBarView *bar = messenger->showSnackBar(snackBar);
    QCOMPARE(bar->content(), content.data());
    // The label is reparented into the bar, placed inside the 8-pixel padding, and destroyed once
    // the bar is hidden.
    QVERIFY(bar->isAncestorOf(content));
    QCOMPARE(content->geometry().topLeft(), QPoint(8, 8));
    messenger->hideCurrentSnackBar();
    QTRY_VERIFY(content.isNull());
}

void TstScaffold::foundThroughParents()
{
    // of walks up from a widget inside the messenger to find it, and finds nothing from a widget
    // that sits outside one.
    QCOMPARE(ScaffoldMessenger::of(page), messenger);
    QLabel outside;
    QVERIFY(ScaffoldMessenger::of(&outside) == nullptr);
}

KESTRIO_TEST_MAIN(TstScaffold)
#include "tst_scaffold.moc"
