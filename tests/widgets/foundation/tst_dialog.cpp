/*
 * Checks the dialog layer: DialogHost shows a dialog inside a ModalOverlay over its content, and
 * the dialog's answer arrives through a QCoro task that watch hands to a ResultProbe. init builds
 * a fresh host each test, with a page holding belowEdit and below as the content that should be
 * blocked, and cleanup deletes it. The tests cover dismissing by barrier or Escape, placement
 * within insets, blocking input below, where focus goes on opening and closing, stacked dialogs, a
 * host deleted while dialogs wait, and finding the root host.
 */
#include "result_probe.h"
#include "support/focus_counter.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/navigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// A small dialog with a text field and an OK button that answers with the text.
class TextDialog : public QWidget {
public:
    // OK passes its own button to dismissFrom, which finds the overlay around it, and answers with
    // the field's text.
    TextDialog()
    {
        auto *column = new QVBoxLayout(this);
        edit = new QLineEdit;
        ok = new QPushButton(QStringLiteral("OK"));
        column->addWidget(edit);
        column->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, this,
                         [this] { ModalOverlay::dismissFrom(ok, edit->text()); });
    }
    // 300 x 120 is the size the placement numbers start from: in 800 x 600 it sits at (800 - 300)
    // / 2 = 250 and (600 - 120) / 2 = 240.
    QSize sizeHint() const override { return {300, 120}; }
    QLineEdit *edit;
    QPushButton *ok;
};

// A dialog of controls given by kind, named by kind and place ("edit1"): "edit", "readOnly",
// "button", "off" (a disabled button), "label".
class ControlsDialog : public QWidget {
public:
    // Each control is named kind plus index, so ["button", "edit"] gives "button0" and "edit1";
    // "readOnly" is a read-only line edit and "off" a disabled push button.
    explicit ControlsDialog(const QStringList &kinds)
    {
        auto *column = new QVBoxLayout(this);
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            const QString &kind = kinds.at(i);
            QWidget *control = nullptr;
            if (kind == u"edit" || kind == u"readOnly") {
                auto *edit = new QLineEdit;
                edit->setReadOnly(kind == u"readOnly");
                control = edit;
            } else if (kind == u"label") {
                control = new QLabel(kind);
            } else {
                control = new QPushButton(kind);
                control->setEnabled(kind != u"off");
            }
            control->setObjectName(kind + QString::number(i));
            column->addWidget(control);
        }
    }
};

class TstDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::applyProgramTheme(); }
    void init();
    void cleanup();
    void resultFromInside();
    void barrier_data();
    void barrier();
    void centredWithinInsets();
    void placementInSmallWindows_data();
    void placementInSmallWindows();
    void inputBelowIsBlocked();
    void focusGoesStraightBack();
    void focusOnOpening_data();
    void focusOnOpening();
    void focusBackOnThePage_data();
    void focusBackOnThePage();
    void stackedDialogs();
    void closingHostAnswersWaiters();
    void listenerTakingTheHostAwayKeepsTheResult();
    void newContentStaysBelowAnOpenDialog();
    void dialogOpenedWhileAnotherCloses();
    void rootHostIsTheOutermost();
    void frameWrapsContent();

private:
    // Rebuilt by init for every test; tests that delete host set it to null, so cleanup's delete
    // is a no-op.
    DialogHost *host = nullptr;
    QPushButton *below = nullptr;
    QLineEdit *belowEdit = nullptr;
};

void TstDialog::init()
{
    QStandardPaths::setTestModeEnabled(true);
    // With animations off, opening and closing complete at once, so counts can be checked right
    // after a call.
    AnimationSettings::setEnabled(false);
    host = new DialogHost;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    belowEdit = new QLineEdit;
    below = new QPushButton(QStringLiteral("below"));
    column->addWidget(belowEdit);
    column->addWidget(below);
    host->setContent(page);
    host->resize(800, 600);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    // Activated so the focus tests can give widgets the focus.
    host->activateWindow();
}

void TstDialog::cleanup()
{
    delete host;
}

void TstDialog::resultFromInside()
{
    auto *dialog = new TextDialog;
    ResultProbe probe;
    QSignalSpy opened(host, &DialogHost::dialogOpened);
    QSignalSpy closed(host, &DialogHost::dialogClosed);
    // showDialog opens the dialog before returning, so the opened count and visibility hold on the
    // next lines.
    watch(host->showDialog(dialog), &probe);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(host->dialogCount(), 1);
    QVERIFY(dialog->isVisible());

    QTest::keyClicks(dialog->edit, QStringLiteral("12"));
    QTest::mouseClick(dialog->ok, Qt::LeftButton);
    QTRY_VERIFY(probe.done);
    QCOMPARE(probe.value, QVariant(QStringLiteral("12")));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(host->dialogCount(), 0);
}

void TstDialog::barrier_data()
{
    QTest::addColumn<bool>("dismissible");
    QTest::addColumn<bool>("useEscape");
    QTest::newRow("tap beside closes") << true << false;
    QTest::newRow("tap beside does not close") << false << false;
    QTest::newRow("Escape closes") << true << true;
    QTest::newRow("Escape does not close") << false << true;
}

void TstDialog::barrier()
{
    QFETCH(bool, dismissible);
    QFETCH(bool, useEscape);
    ResultProbe probe;
    DialogOptions options;
    options.barrierDismissible = dismissible;
    auto *dialog = new TextDialog;
    watch(host->showDialog(dialog, options), &probe);
    ModalOverlay *overlay = host->topOverlay();
    QVERIFY(overlay);
    if (useEscape) {
        QTest::keyClick(host->windowHandle(), Qt::Key_Escape);
    } else {
        // A tap on the dialog itself never closes it; one beside it may.
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {},
                          dialog->geometry().topLeft() + QPoint(2, 2));
        QCOMPARE(host->dialogCount(), 1);
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    if (dismissible) {
        QTRY_VERIFY(probe.done);
        // Closing by barrier or Escape answers with an invalid QVariant instead of a value.
        QVERIFY(!probe.value.isValid());
        QCOMPARE(host->dialogCount(), 0);
    } else {
        // Lets any queued close run before checking that none happened.
        QCoreApplication::processEvents();
        QVERIFY(!probe.done);
        QCOMPARE(host->dialogCount(), 1);
        // A dialog the barrier cannot close can still be dismissed from code with a value.
        overlay->dismiss(42);
        QTRY_VERIFY(probe.done);
        QCOMPARE(probe.value, QVariant(42));
    }
}

void TstDialog::centredWithinInsets()
{
    auto *dialog = new TextDialog;
    ModalOverlay *overlay = host->openDialog(dialog);
    QCOMPARE(overlay->geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(dialog->geometry(), QRect(250, 240, 300, 120));

    // A dialog larger than the window keeps the insets.
    host->resize(200, 150);
    // In 200 x 150 the side insets of 40 leave 200 - 80 = 120, narrower than the 300 asked for.
    QCOMPARE(dialog->geometry().left(), 40);
    QCOMPARE(dialog->width(), 120);
    QVERIFY(dialog->geometry().top() >= 24);
    QVERIFY(dialog->geometry().bottom() < 150 - 24);
}

void TstDialog::placementInSmallWindows_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");

    // The dialog asks for 300; the insets leave the window width less 80.
    QTest::newRow("room for the wish") << 800 << 0 << 250 << 300;
    // Centring needs room: 120 fits 200 at left 40.
    QTest::newRow("room narrower than the wish") << 200 << 0 << 40 << 120;
    // A minimum of 160 beats the 120 of room; it is centred without insets at (200 - 160) / 2 =
    // 20.
    QTest::newRow("room narrower than the minimum") << 200 << 160 << 20 << 160;
    // A minimum wider than the window pins the dialog to the left edge and lets it overflow on the
    // right.
    QTest::newRow("window narrower than the minimum") << 200 << 260 << 0 << 260;
}

void TstDialog::placementInSmallWindows()
{
    QFETCH(int, windowWidth);
    QFETCH(int, minimumWidth);
    QFETCH(int, left);
    QFETCH(int, width);

    auto *dialog = new TextDialog;
    dialog->setMinimumWidth(minimumWidth);
    host->openDialog(dialog);
    host->resize(windowWidth, 300);
    QCOMPARE(dialog->geometry().left(), left);
    QCOMPARE(dialog->width(), width);
    QVERIFY(dialog->geometry().top() >= 0);
}

void TstDialog::inputBelowIsBlocked()
{
    QSignalSpy clicked(below, &QPushButton::clicked);
    belowEdit->setFocus();
    auto *dialog = new TextDialog;
    host->openDialog(dialog);
    QTest::mouseClick(below, Qt::LeftButton);
    QTest::keyClicks(belowEdit, QStringLiteral("x"));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(belowEdit->text(), QString());
    // Opening the dialog takes the focus away from the page.
    QTRY_VERIFY(!belowEdit->hasFocus());

    // The dialog's own field works.
    dialog->edit->setFocus();
    QTest::keyClicks(dialog->edit, QStringLiteral("ok"));
    QCOMPARE(dialog->edit->text(), QStringLiteral("ok"));

    host->topOverlay()->dismiss();
    // Dismissing restores the focus saved when the dialog opened.
    QTRY_VERIFY(belowEdit->hasFocus()); // focus goes back where it was
    QTest::mouseClick(below, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

// The focus goes from the closing dialog to where it was, not for a moment to the first
// widget of the window: a list there would pick a row, a page would scroll.
void TstDialog::focusGoesStraightBack()
{
    below->setFocus();
    QTRY_VERIFY(below->hasFocus());
    auto *dialog = new TextDialog;
    host->openDialog(dialog);
    dialog->edit->setFocus();
    QTRY_VERIFY(dialog->edit->hasFocus());

    // Counts focus on the page's first widget; it must stay 0, showing belowEdit never got the
    // focus on the way back to below.
    test::FocusCounter first(belowEdit);
    QTest::keyClick(dialog->edit, Qt::Key_Escape);
    QTRY_COMPARE(host->dialogCount(), 0);
    QVERIFY(below->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(first.count, 0);

    // Opened while nothing had the focus, the dialog leaves none behind.
    below->clearFocus();
    QVERIFY(QApplication::focusWidget() == nullptr);
    host->openDialog(new TextDialog);
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(host->dialogCount(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(first.count, 0);
    QVERIFY(!below->hasFocus());
}

void TstDialog::focusOnOpening_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("focused");
    // The first editable line edit wins, then the first enabled button, and with neither the
    // overlay itself takes the focus.
    QTest::newRow("text input, also after a button") << QStringList{u"button"_s, u"edit"_s} << u"edit1"_s;
    QTest::newRow("first of two inputs") << QStringList{u"edit"_s, u"edit"_s} << u"edit0"_s;
    QTest::newRow("read-only input is no input") << QStringList{u"readOnly"_s, u"edit"_s} << u"edit1"_s;
    QTest::newRow("buttons only: the first") << QStringList{u"button"_s, u"button"_s} << u"button0"_s;
    QTest::newRow("disabled button passed by") << QStringList{u"off"_s, u"button"_s} << u"button1"_s;
    QTest::newRow("nothing to focus: the overlay") << QStringList{u"label"_s} << QString();
}

// What is typed into a dialog right after it opened goes to its input; a dialog without
// one has a control for Return.
void TstDialog::focusOnOpening()
{
    QFETCH(QStringList, kinds);
    QFETCH(QString, focused);
    QVERIFY(QTest::qWaitForWindowActive(host));
    below->setFocus();
    auto *dialog = new ControlsDialog(kinds);
    ModalOverlay *overlay = host->openDialog(dialog);
    // An empty name stands for the overlay.
    QWidget *expected = focused.isEmpty() ? overlay : dialog->findChild<QWidget *>(focused);
    QVERIFY(expected);
    QTRY_COMPARE(QApplication::focusWidget(), expected);

    if (auto *edit = qobject_cast<QLineEdit *>(expected)) {
        // Keys go to the window, not the edit, to show typing reaches the input right after
        // opening.
        for (const char key : {'4', '2'})
            QTest::keyClick(host->windowHandle(), key);
        QCOMPARE(edit->text(), u"42"_s);
    }
    overlay->dismiss();
    QTRY_VERIFY(below->hasFocus());
}

void TstDialog::focusBackOnThePage_data()
{
    QTest::addColumn<QString>("meanwhile"); // nothing, disabled, deleted, popped
    QTest::addColumn<QString>("expected");
    QTest::newRow("control kept") << u"nothing"_s << u"b"_s;
    QTest::newRow("control disabled") << u"disabled"_s << u"a"_s;
    QTest::newRow("control rebuilt") << u"deleted"_s << u"a"_s;
    // As after a sending whose page closes: the page uncovered takes the keys.
    QTest::newRow("page closed") << u"popped"_s << u"start"_s;
}

// Closed, a dialog gives the keyboard back to the control that had it; where that one cannot
// take it, to the first control of the page now shown where it was.
void TstDialog::focusBackOnThePage()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, expected);
    QVERIFY(QTest::qWaitForWindowActive(host));
    auto *firstPage = new QWidget;
    auto *start = new QPushButton(u"start"_s);
    (new QVBoxLayout(firstPage))->addWidget(start);
    // Two pages deep: firstPage with start under the pushed page with a and b.
    auto *navigator = new Navigator(firstPage);
    host->setContent(navigator);
    auto *page = new QWidget;
    auto *a = new QPushButton(u"a"_s);
    // A QPointer, so that after the "deleted" case b.data() reads null instead of dangling.
    QPointer<QPushButton> b = new QPushButton(u"b"_s);
    auto *column = new QVBoxLayout(page);
    column->addWidget(a);
    column->addWidget(b);
    ResultProbe pushed;
    // The probe keeps the push's task watched for the rest of the test.
    watch(navigator->push(page), &pushed);
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());

    ModalOverlay *overlay = host->openDialog(new TextDialog);
    QTRY_VERIFY(!b->hasFocus());
    // Each change leaves b unable to take the focus back, except "nothing".
    if (meanwhile == u"disabled"_s)
        b->setEnabled(false);
    else if (meanwhile == u"deleted"_s)
        delete b;
    else if (meanwhile == u"popped"_s)
        QVERIFY(navigator->pop());
    overlay->dismiss();

    // Kept, b gets the focus back; disabled or deleted, the page's first control a; popped, start
    // on the page now shown.
    QWidget *wanted = expected == u"a"_s ? a : expected == u"start"_s ? start : b.data();
    QCOMPARE(QApplication::focusWidget(), wanted);
    // Checked again after the event queue runs, so no queued focus change may move it afterwards.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), wanted);
}

void TstDialog::stackedDialogs()
{
    auto *first = new TextDialog;
    auto *second = new TextDialog;
    ResultProbe p1, p2;
    watch(host->showDialog(first), &p1);
    // The second dialog goes on top of the first while both tasks stay pending.
    watch(host->showDialog(second), &p2);
    QCOMPARE(host->dialogCount(), 2);
    QCOMPARE(host->topOverlay()->dialog(), second);

    // Only the top dialog takes input.
    QTest::keyClicks(first->edit, QStringLiteral("a"));
    QTest::keyClicks(second->edit, QStringLiteral("b"));
    QCOMPARE(first->edit->text(), QString());
    QCOMPARE(second->edit->text(), QStringLiteral("b"));

    QTest::mouseClick(second->ok, Qt::LeftButton);
    QTRY_VERIFY(p2.done);
    QCOMPARE(p2.value, QVariant(QStringLiteral("b")));
    // Closing the top dialog answers only its own task and gives input back to the one below.
    QVERIFY(!p1.done);
    QCOMPARE(host->topOverlay()->dialog(), first);
    QTest::keyClicks(first->edit, QStringLiteral("a"));
    QCOMPARE(first->edit->text(), QStringLiteral("a"));
}

void TstDialog::closingHostAnswersWaiters()
{
    ResultProbe probe;
    watch(host->showDialog(new TextDialog), &probe);
    // Deleting the host answers every waiting task with an invalid value; the probe lives in this
    // scope and outlasts the host.
    delete host;
    host = nullptr;
    QTRY_VERIFY(probe.done);
    QVERIFY(!probe.value.isValid());
}

void TstDialog::listenerTakingTheHostAwayKeepsTheResult()
{
    // A listener of the closing (a page switch, a log-out) may remove the whole host.
    ResultProbe probe;
    watch(host->showDialog(new TextDialog), &probe);
    ModalOverlay *overlay = host->topOverlay();
    QVERIFY(overlay);
    // The host is deleted while finished is emitted; the probe must still get 7.
    connect(overlay, &ModalOverlay::finished, this, [this] {
        delete host;
        host = nullptr;
    });
    overlay->dismiss(7);
    QTRY_VERIFY(probe.done);
    QCOMPARE(probe.value, QVariant(7));
}

void TstDialog::newContentStaysBelowAnOpenDialog()
{
    // The pages change below an open dialog (a log-out, a start-up decision).
    auto *dialog = new TextDialog;
    ModalOverlay *overlay = host->openDialog(dialog);
    auto *newPage = new QPushButton(QStringLiteral("new page"));
    // Content set after the dialog opened must still lie below the overlay.
    host->setContent(newPage);
    const QPoint centre = dialog->geometry().center();
    QWidget *hit = host->childAt(centre);
    QVERIFY(hit != nullptr);
    QVERIFY(hit == overlay || overlay->isAncestorOf(hit));
    // Outside the dialog the overlay itself is hit, so it still stops clicks on the new page.
    QCOMPARE(host->childAt(QPoint(5, 5)), overlay);
}

void TstDialog::dialogOpenedWhileAnotherCloses()
{
    belowEdit->setFocus();
    QTRY_VERIFY(belowEdit->hasFocus());
    auto *first = new TextDialog;
    ModalOverlay *firstOverlay = host->openDialog(first);
    TextDialog *second = nullptr;
    ResultProbe probe;
    // A dialog opened from the first one's finished signal: the first is no longer counted by
    // then, so exactly one dialog remains.
    connect(firstOverlay, &ModalOverlay::finished, this, [&] {
        second = new TextDialog;
        watch(host->showDialog(second), &probe);
    });
    firstOverlay->dismiss(1);
    QVERIFY(second);
    QCOMPARE(host->dialogCount(), 1);
    QCOMPARE(host->topOverlay()->dialog(), second);

    // Only the new dialog takes input, also once the first one is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClicks(belowEdit, QStringLiteral("x"));
    QCOMPARE(belowEdit->text(), QString());
    second->edit->setFocus();
    QTest::keyClicks(second->edit, QStringLiteral("y"));
    QCOMPARE(second->edit->text(), QStringLiteral("y"));

    QTest::mouseClick(second->ok, Qt::LeftButton);
    QTRY_VERIFY(probe.done);
    QCOMPARE(probe.value, QVariant(QStringLiteral("y")));
    // The focus saved before the first dialog reaches belowEdit after the second closes.
    QTRY_VERIFY(belowEdit->hasFocus());
}

void TstDialog::rootHostIsTheOutermost()
{
    // A host nested in the page does not capture dialogs: they open on the root host.
    auto *inner = new DialogHost(below->parentWidget());
    auto *leaf = new QWidget;
    inner->setContent(leaf);
    // of resolves past the inner host to the outermost one, also from inside a dialog.
    QCOMPARE(DialogHost::of(leaf), host);
    auto *dialog = new TextDialog;
    host->openDialog(dialog);
    QCOMPARE(DialogHost::of(dialog->edit), host);
    QWidget outside;
    QVERIFY(DialogHost::of(&outside) == nullptr);
    // A widget under no host has no overlay to dismiss, so dismissFrom returns false.
    QVERIFY(!ModalOverlay::dismissFrom(&outside));
}

void TstDialog::frameWrapsContent()
{
    auto *content = new TextDialog;
    DialogFrame frame(content, 16);
    QCOMPARE(frame.content(), content);
    QCOMPARE(frame.radius(), 16.0);
    // The frame reports its content's size hint unchanged, without adding room for the radius.
    QCOMPARE(frame.sizeHint(), content->sizeHint());
}

KESTRIO_TEST_MAIN(TstDialog)
#include "tst_dialog.moc"
