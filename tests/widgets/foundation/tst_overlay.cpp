/*
 * Tests a ProgressOverlay that holds a content page and, while it shows progress, keeps mouse
 * clicks, key presses, focus and shortcuts from reaching that page, then gives focus back on
 * dismiss. It also checks finding the overlay from a descendant and that the spinner paints. init
 * builds a fresh overlay around a page with a line edit and a button and focuses the edit, and
 * cleanup deletes the overlay, so each test starts from that state.
 */
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/progress_overlay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

class TstOverlay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        test::applyProgramTheme();
    }
    void init();
    void cleanup();
    void showAndDismiss();
    void newContentStaysBelowTheBarrier();
    void swallowsMouse();
    void swallowsKeysAndFocus();
    void swallowsShortcuts();
    void inputWorksAgainAfterDismiss();
    void focusBackOnThePage_data();
    void focusBackOnThePage();
    void foundThroughParents();
    void spinnerPaints();

private:
    // Recreated by init for every test; cleanup deletes only the overlay, and edit and button
    // point into its content page, so they are never deleted directly.
    ProgressOverlay *overlay = nullptr;
    QLineEdit *edit = nullptr;
    QPushButton *button = nullptr;
};

void TstOverlay::init()
{
    AnimationSettings::setEnabled(false);
    overlay = new ProgressOverlay;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    edit = new QLineEdit;
    button = new QPushButton(QStringLiteral("Confirm"));
    column->addWidget(edit);
    column->addWidget(button);
    overlay->setContent(page);
    overlay->resize(400, 300);
    overlay->show();
    // The window must be exposed and active before the edit can take focus, and focus arrives
    // through events, hence the QTRY wait below.
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    overlay->activateWindow();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
}

void TstOverlay::cleanup()
{
    delete overlay;
    overlay = nullptr;
}

void TstOverlay::showAndDismiss()
{
    QVERIFY(!overlay->isShowing());
    overlay->showProgress(QStringLiteral("Sending Order..."));
    QVERIFY(overlay->isShowing());
    QCOMPARE(overlay->text(), QStringLiteral("Sending Order..."));
    // A second showProgress while already showing only replaces the text; the overlay stays up.
    overlay->showProgress(QStringLiteral("Sending Request..."));
    QCOMPARE(overlay->text(), QStringLiteral("Sending Request..."));
    overlay->dismiss();
    QVERIFY(!overlay->isShowing());
    overlay->dismiss(); // twice is harmless
    QVERIFY(!overlay->isShowing());
}

void TstOverlay::newContentStaysBelowTheBarrier()
{
    overlay->showProgress(QStringLiteral("Sending Order..."));
    auto *newPage = new QPushButton(QStringLiteral("new page"));
    overlay->setContent(newPage);
    // Lets the new content get its geometry before childAt is asked. The hit must be the barrier,
    // neither the page nor any widget inside it.
    QCoreApplication::processEvents();
    const QPoint onThePage = newPage->geometry().center();
    QWidget *hit = overlay->childAt(onThePage);
    QVERIFY(hit != nullptr);
    QVERIFY(hit != newPage && !newPage->isAncestorOf(hit));
    overlay->dismiss();
    // After dismiss, the same point reaches the page again.
    QCOMPARE(overlay->childAt(onThePage), newPage);
}

void TstOverlay::swallowsMouse()
{
    QSignalSpy clicked(button, &QPushButton::clicked);
    overlay->showProgress(QStringLiteral("Busy"));
    // A click where the button is, through the window, and one aimed at the button itself.
    const QPoint at = button->mapTo(overlay, button->rect().center());
    QTest::mouseClick(overlay->windowHandle(), Qt::LeftButton, {}, at);
    // Sent straight to the button, this click skips the window's hit testing and still must not
    // count.
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 0);
}

void TstOverlay::swallowsKeysAndFocus()
{
    overlay->showProgress(QStringLiteral("Busy"));
    QTRY_VERIFY(!edit->hasFocus());
    // Keys delivered directly to the edit must not change its text either.
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCOMPARE(edit->text(), QString());

    // Focus moved back below by code or by Tab is taken back.
    edit->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
    // If Tab moved focus onto the button, the Space after it would press it; both must end with
    // nothing below focused.
    QTest::keyClick(overlay->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(overlay->windowHandle(), Qt::Key_Space);
    QTRY_VERIFY(!edit->hasFocus() && !button->hasFocus());
    QCOMPARE(edit->text(), QString());
}

void TstOverlay::swallowsShortcuts()
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), button);
    QSignalSpy activated(shortcut, &QShortcut::activated);
    QTest::keyClick(overlay->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // This baseline shows the shortcut fires without the overlay, so the unchanged count of 1
    // below means the overlay blocked it.
    QCOMPARE(activated.count(), 1); // it works without the overlay

    overlay->showProgress(QStringLiteral("Busy"));
    QTest::keyClick(overlay->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(activated.count(), 1);
}

void TstOverlay::inputWorksAgainAfterDismiss()
{
    QSignalSpy clicked(button, &QPushButton::clicked);
    overlay->showProgress(QStringLiteral("Busy"));
    overlay->dismiss();
    QTRY_VERIFY(edit->hasFocus()); // focus returns where it was
    QTest::keyClicks(edit, QStringLiteral("ok"));
    QCOMPARE(edit->text(), QStringLiteral("ok"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TstOverlay::focusBackOnThePage_data()
{
    QTest::addColumn<QString>("control"); // kept, disabled, deleted, none
    QTest::addColumn<QString>("expected");
    QTest::newRow("control kept") << u"kept"_s << u"b"_s;
    // The button pressed now shows the work running, or was rebuilt meanwhile: the keys
    // stay on the page.
    QTest::newRow("control disabled meanwhile") << u"disabled"_s << u"a"_s;
    QTest::newRow("control rebuilt meanwhile") << u"deleted"_s << u"a"_s;
    QTest::newRow("nothing had the focus") << u"none"_s << u"nothing"_s;
}

// The control that had the focus gets it back; where it cannot, the first control of the
// page shown in its navigator does, and never the barrier's neighbour in the chain.
void TstOverlay::focusBackOnThePage()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);
    auto *page = new QWidget;
    auto *a = new QPushButton(u"a"_s);
    QPointer<QPushButton> b = new QPushButton(u"b"_s);
    auto *column = new QVBoxLayout(page);
    column->addWidget(a);
    column->addWidget(b);
    // Wrapping the page in a Navigator gives the fallback a current page whose first control, "a",
    // can take the focus.
    auto *navigator = new Navigator(page);
    overlay->setContent(navigator);
    QTRY_VERIFY(b->isVisible());
    if (control == u"none"_s) {
        // Focus is on the edit from init, so focusWidget is not null here.
        QApplication::focusWidget()->clearFocus();
    } else {
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
    }

    overlay->showProgress(u"Sending Order..."_s);
    // Waits until the overlay has taken focus off "b" before "b" is disabled or deleted.
    QTRY_VERIFY(!b->hasFocus());
    if (control == u"disabled"_s)
        b->setEnabled(false);
    else if (control == u"deleted"_s)
        delete b;
    overlay->dismiss();

    const auto check = [&] {
        if (expected == u"nothing"_s) {
            QVERIFY(QApplication::focusWidget() == nullptr);
        } else {
            QCOMPARE(QApplication::focusWidget(), expected == u"a"_s ? a : b.data());
        }
    };
    // Checked at once after dismiss, and again after pending events run, so a queued focus change
    // cannot move the keys afterwards.
    check();
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents();
    check();
}

void TstOverlay::foundThroughParents()
{
    // The button sits inside the overlay's content page, so the lookup reaches the overlay through
    // the button's parents.
    QCOMPARE(ProgressOverlay::of(button), overlay);
    QWidget outside;
    QVERIFY(ProgressOverlay::of(&outside) == nullptr);
}

void TstOverlay::spinnerPaints()
{
    CircularProgressIndicator spinner;
    spinner.setColor(QColor::fromRgba(0xFF013C88));
    QCOMPARE(spinner.sizeHint(), QSize(36, 36));
    const QImage img = spinner.grab().toImage();
    // Scans the grab row by row and stops at the first pixel exactly in the colour set above.
    bool found = false;
    for (int y = 0; y < img.height() && !found; ++y) {
        for (int x = 0; x < img.width() && !found; ++x) {
            found = img.pixelColor(x, y) == QColor::fromRgba(0xFF013C88);
        }
    }
    QVERIFY(found);
}

KESTRIO_TEST_MAIN(TstOverlay)
#include "tst_overlay.moc"
