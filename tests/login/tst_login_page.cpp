/*
 * Drives the log-in page through LoginPageFixture by typing into its three fields and signing in
 * with a press or a key. Each test then checks the resulting app state, stored user data, backend
 * requests, snack bar and the state the form returns to. Other tests compare the Tab order with
 * where the widgets sit on screen. Others check which control takes the focus when the page
 * appears, including beneath an open dialog, and that typed texts outlive a rebuilt page.
 * initTestCase must run before any fixture is built, because layout and text comparisons depend on
 * the theme, strings and fonts it loads.
 */
#include "login_page_fixture.h"

#include "app/app_state_notifier.h"
#include "l10n/s.h"
#include "login/widgets/login_form_field.h"
#include "login/widgets/login_page.h"
#include "login/widgets/stateful_login_page.h"
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/run_queued.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/modal_overlay.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

QColor grey()
{
    // The colour the sign-in button shows while the form is not valid: the theme's grey when the
    // theme has extras, otherwise a fixed colour.
    return currentTheme().extras ? currentTheme().extras->greyColor : QColor::fromRgba(0xFF626262);
}

} // namespace

class TestLoginPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        // Qt's test mode points QStandardPaths at test locations, so anything the session stores
        // stays apart from a real installation's data.
        QStandardPaths::setTestModeEnabled(true);
        // Animations are off so that widget changes can be checked without waiting for them to
        // finish.
        AnimationSettings::setEnabled(false);
        // English strings are loaded because the tests compare displayed texts literally.
        S::load(QStringLiteral("en"));
        // The application's fonts and theme: the room a text takes depends on them.
        registerApplicationFonts();
    }

    void demonstrationLogInEndsLoggedIn()
    {
        LoginPageFixture f;
        // Before anything is typed the form is not valid, so the button starts grey.
        QCOMPARE(f.loginPage()->signInButton()->backgroundColor(), grey());
        f.type(SessionFixture::demoEmail, SessionFixture::demoCustomerNumber, SessionFixture::demoPassword);
        QVERIFY(f.loginPage()->isValid());
        QVERIFY(f.loginPage()->signInButton()->backgroundColor() != grey());

        f.pressSignIn();
        // The log-in finishes asynchronously, so the state is polled until it becomes loggedIn.
        QTRY_COMPARE(f.appState->state(), AppState::loggedIn);
        QVERIFY(f.userData()->state());
        QCOMPARE(f.userData()->state()->email, SessionFixture::demoEmail);
        QCOMPARE(f.userData()->state()->demoUser, true);
        QVERIFY(f.apiNotifier->demoMode());
        // The demo credentials log in without a single request reaching the backend, and they
        // switch the API notifier into demo mode.
        QVERIFY(f.backend.requests().isEmpty());
        // The fields are emptied, the button is back and grey.
        QCOMPARE(f.loginPage()->emailField()->text(), QString());
        QCOMPARE(f.loginPage()->customerNumberField()->text(), QString());
        QCOMPARE(f.loginPage()->passwordField()->text(), QString());
        // Polled because signInButton() returns null while the spinner is shown, and the button
        // only comes back once logging in ends.
        QTRY_VERIFY(f.loginPage()->signInButton());
        QVERIFY(!f.loginPage()->isValid());
        QCOMPARE(f.loginPage()->signInButton()->backgroundColor(), grey());
        // A successful log-in shows no snack bar.
        QCOMPARE(f.snackBarText(), QString());
    }

    void wrongPasswordShowsInvalidCredentials()
    {
        LoginPageFixture f;
        // The backend answers 401 on the login path, which the page must turn into the
        // invalid-credentials message.
        f.backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath),
                            FakeBackend::Answer::withStatus(401));
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QStringLiteral("wrong"));
        f.pressSignIn();
        // The spinner replaces the button while the call runs.
        QVERIFY(f.loginPage()->isLoggingIn());
        QVERIFY(f.loginPage()->progressIndicator());
        QVERIFY(!f.loginPage()->signInButton());

        QTRY_COMPARE(f.snackBarText(), QStringLiteral("Invalid credentials."));
        QCOMPARE(f.window.currentSnackBar()->snackBar().backgroundColor,
                 UserNotificationsToaster::backgroundColor());
        QCOMPARE(f.appState->state(), AppState::loggedOut);
        QVERIFY(!f.userData()->state());
        // A failed log-in keeps all three texts, the password included, and puts the button back
        // in place of the spinner.
        QCOMPARE(f.loginPage()->emailField()->text(), QStringLiteral("anna@example.com"));
        QCOMPARE(f.loginPage()->customerNumberField()->text(), QStringLiteral("4711"));
        QCOMPARE(f.loginPage()->passwordField()->text(), QStringLiteral("wrong"));
        QVERIFY(!f.loginPage()->isLoggingIn());
        QVERIFY(f.loginPage()->signInButton());
        QVERIFY(!f.loginPage()->progressIndicator());
        // Exactly one request: the failure is not retried.
        QCOMPARE(f.backend.requestsTo(QString::fromLatin1(FakeBackend::loginPath)).size(), 1);
    }

    void blankFormDoesNothing()
    {
        LoginPageFixture f;
        // An e-mail of spaces only counts as empty, so the form is not valid even though the other
        // two fields are filled.
        f.type(QStringLiteral("   "), QStringLiteral("4711"), QStringLiteral("secret"));
        QVERIFY(!f.loginPage()->isValid());
        f.pressSignIn();
        // Queued events run first, so a delayed reaction to the press would still be caught by the
        // checks below.
        test::runQueued();
        QVERIFY(!f.loginPage()->isLoggingIn());
        QCOMPARE(f.appState->state(), AppState::loggedOut);
        QVERIFY(f.backend.requests().isEmpty());
    }

    void enterSignsIn_data()
    {
        // Each row names where the key lands, which key is sent and whether the form is valid; the
        // last row uses a password of two spaces and must not sign in.
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("valid");
        QTest::newRow("return in the e-mail field") << u"email"_s << int(Qt::Key_Return) << true;
        QTest::newRow("keypad enter in the customer number") << u"customer"_s << int(Qt::Key_Enter) << true;
        QTest::newRow("return in the password") << u"password"_s << int(Qt::Key_Return) << true;
        QTest::newRow("return on the button") << u"button"_s << int(Qt::Key_Return) << true;
        QTest::newRow("keypad enter on the button") << u"button"_s << int(Qt::Key_Enter) << true;
        QTest::newRow("space on the button") << u"button"_s << int(Qt::Key_Space) << true;
        QTest::newRow("return with a form not valid") << u"password"_s << int(Qt::Key_Return) << false;
    }

    void enterSignsIn()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(bool, valid);
        LoginPageFixture f;
        // An active window is needed for setFocus and the key click to reach the widget.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.type(SessionFixture::demoEmail, SessionFixture::demoCustomerNumber,
               valid ? SessionFixture::demoPassword : u"  "_s);
        QCOMPARE(f.loginPage()->isValid(), valid);
        LoginPage *page = f.loginPage();
        // The sign-in button is the target unless the row names a field, in which case it is that
        // field's inner input.
        QWidget *target = page->signInButton();
        if (where == u"email"_s)
            target = page->emailField()->input();
        else if (where == u"customer"_s)
            target = page->customerNumberField()->input();
        else if (where == u"password"_s)
            target = page->passwordField()->input();
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        // Qt::Key_Enter is the keypad key, so it is sent with KeypadModifier as a real keypad
        // would send it.
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (valid) {
            QTRY_COMPARE(f.appState->state(), AppState::loggedIn);
        } else {
            // With an invalid form, queued work is run so that a late start of the log-in would
            // still show before the checks.
            test::runQueued();
            QVERIFY(!page->isLoggingIn());
            QCOMPARE(f.appState->state(), AppState::loggedOut);
        }
    }

    void tabOrderFollowsReadingOrder_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("480") << 480;
        QTest::newRow("600") << 600;
        QTest::newRow("1280") << 1280;
    }

    // Tab visits the fields, "Forgot Password...", Sign In and the links as the eye reads
    // them: top to bottom, and left to right within a line.
    void tabOrderFollowsReadingOrder()
    {
        QFETCH(int, windowWidth);
        LoginPageFixture f;
        f.window.resize(windowWidth, 1400);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // The button is made anew when the form becomes valid: the order must hold then too.
        f.type(u"anna@example.com"_s, u"4711"_s, u"secret"_s);
        QVERIFY(f.loginPage()->isValid());
        test::runQueued(); // the old button goes, the form lays out anew

        QList<QWidget *> stops;
        // Every visible, enabled child that accepts Tab focus is a stop Tab must reach.
        for (QWidget *w : f.loginPage()->findChildren<QWidget *>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                stops.append(w);
        }
        const auto at = [&f](QWidget *w) { return w->mapTo(&f.window, QPoint(0, 0)); };
        // stable_sort gives reading order: tops less than 5 px apart count as one line and sort by
        // x, otherwise the higher top comes first. For example, tops 100 and 103 share a line,
        // while 100 and 110 put the first widget earlier.
        std::stable_sort(stops.begin(), stops.end(), [&at](QWidget *a, QWidget *b) {
            // One line when their tops are close; links of one row share their top.
            const QPoint pa = at(a), pb = at(b);
            if (std::abs(pa.y() - pb.y()) > 4)
                return pa.y() < pb.y();
            return pa.x() < pb.x();
        });
        // Three fields, "Forgot Password...", the sign-in button and four links; the button is the
        // fifth stop, after the fields and the forgot-password link.
        QCOMPARE(stops.size(), 3 + 1 + 1 + 4);
        QCOMPARE(stops.at(4), static_cast<QWidget *>(f.loginPage()->signInButton()));

        f.loginPage()->emailField()->input()->setFocus(Qt::TabFocusReason);
        // Tab is pressed one time fewer than there are stops, starting from the e-mail input, and
        // each focus holder is recorded in turn.
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        // Names are compared instead of pointers so that a mismatch prints readable entries: the
        // accessible name, or else the object name joined to its parent's.
        const auto names = [](const QList<QWidget *> &widgets) {
            QStringList out;
            for (QWidget *w : widgets)
                out << (w->accessibleName().isEmpty() ? w->objectName() + w->parentWidget()->objectName()
                                                      : w->accessibleName());
            return out;
        };
        QCOMPARE(names(visited), names(stops));
    }

    // Whenever the page comes (start, log-out, customer switch), typing goes into the first
    // field still empty; a log-out from the settings dialog brings it under that dialog.
    void focusOnTheFirstEmptyField_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("customerNumber");
        QTest::addColumn<bool>("underDialog");
        QTest::addColumn<QString>("focused");
        QTest::newRow("empty: the e-mail") << QString() << QString() << false << u"loginEmail"_s;
        QTest::newRow("e-mail kept: the customer number")
            << u"anna@example.com"_s << QString() << false << u"loginCustomerNumber"_s;
        QTest::newRow("two kept: the password")
            << u"anna@example.com"_s << u"4711"_s << false << u"loginPassword"_s;
        QTest::newRow("under a dialog: the e-mail once it closed")
            << QString() << QString() << true << u"loginEmail"_s;
        QTest::newRow("under a dialog, e-mail kept: the customer number once it closed")
            << u"anna@example.com"_s << QString() << true << u"loginCustomerNumber"_s;
    }

    void focusOnTheFirstEmptyField()
    {
        QFETCH(QString, email);
        QFETCH(QString, customerNumber);
        QFETCH(bool, underDialog);
        QFETCH(QString, focused);
        LoginPageFixture f;
        // The password is always left empty, so at least one field can take the focus.
        f.type(email, customerNumber, QString());

        // As in the application: the pages change below the root dialog host.
        DialogHost host;
        // A plain button acts as the page shown before the log-in page arrives.
        auto *before = new QPushButton(u"Settings"_s);
        host.setContent(before);
        host.resize(800, 1000);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        auto *dialogButton = new QPushButton(u"Logout"_s);
        if (underDialog) {
            // The dialog opens above the content with the Logout button, which must hold the focus
            // before the page is swapped.
            host.openDialog(dialogButton);
            QTRY_COMPARE(QApplication::focusWidget(), dialogButton);
        } else {
            delete dialogButton;
            dialogButton = nullptr;
            // The frame takes the focus away with the page that goes.
            before->clearFocus();
        }
        // The new page is built on the fixture's container, so it shows the texts typed above.
        auto *again = new StatefulLoginPage(f.container);
        host.setContent(again);
        // The data row names the expected field by its object name.
        auto *field = again->page()->findChild<LoginFormField *>(focused);
        QVERIFY(field);
        if (underDialog) {
            // While the dialog is open, the new page must leave the focus with the dialog.
            QCOMPARE(QApplication::focusWidget(), dialogButton);
            // Dismissing the top overlay closes the dialog, and only then may the field take the
            // focus.
            host.topOverlay()->dismiss();
        }
        QTRY_COMPARE(QApplication::focusWidget(), field->input());
        // The key goes to the window rather than to a widget, so it lands wherever the focus
        // really is; the field's text proves that typing reaches it.
        QTest::keyClick(host.windowHandle(), 'x');
        QCOMPARE(field->text(), u"x"_s);
    }

    // The page hands the keys to a control below the fold of a short window: where typing
    // goes shows.
    void keysHandedOnShow_data()
    {
        QTest::addColumn<int>("kept"); // how many fields, from the top, hold a text
        QTest::addColumn<bool>("logInEnds");
        QTest::addColumn<QString>("takesTheKeys");
        QTest::newRow("shown with two fields kept: the password") << 2 << false << u"password"_s;
        QTest::newRow("shown with every field kept: sign in") << 3 << false << u"sign in"_s;
        QTest::newRow("a log-in ends, the page scrolled meanwhile: sign in") << 3 << true << u"sign in"_s;
    }

    void keysHandedOnShow()
    {
        QFETCH(int, kept);
        QFETCH(bool, logInEnds);
        QFETCH(QString, takesTheKeys);
        LoginPage::Params params;
        // The page is built as valid only when all three fields hold a text.
        params.valid = kept == 3;
        auto *page = new LoginPage(std::move(params));
        const QList<LoginFormField *> fields{page->emailField(), page->customerNumberField(),
                                             page->passwordField()};
        for (int i = 0; i < kept; ++i)
            fields.at(i)->setText(u"kept"_s);
        LayoutState window;
        window.setContent(page);
        // A 400 by 200 window is short enough that the lower controls start out below the fold.
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (logInEnds) {
            // With every field filled, the sign-in button takes the focus on show.
            QTRY_COMPARE(QApplication::focusWidget(), page->signInButton());
            // Logging in swaps the button for the spinner, which takes the focus. Scrolling to the
            // top then puts the spinner out of view, so when logging in ends the returning button
            // must take the focus and be scrolled back into view.
            page->setLoggingIn(true);
            QTRY_VERIFY(page->progressIndicator() && page->progressIndicator()->hasFocus());
            page->findChild<QScrollArea *>(u"loginScroll"_s)->verticalScrollBar()->setValue(0);
            QVERIFY(!test::isInView(page->progressIndicator()));
            page->setLoggingIn(false);
        }
        QWidget *expected = takesTheKeys == u"password"_s ? static_cast<QWidget *>(page->passwordField()->input())
                                                          : page->signInButton();
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        // Polled because scrolling the focused control into view can happen after the focus moves.
        QTRY_VERIFY(test::isInView(expected));
    }

    // The texts live in the notifier: a page made again shows them.
    void typedTextsSurviveANewPage()
    {
        LoginPageFixture f;
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QString());
        // A second page on the same container takes its texts from the shared state rather than
        // from the first page's widgets.
        auto *again = new StatefulLoginPage(f.container);
        f.window.setContent(again);
        QCOMPARE(again->page()->emailField()->text(), QStringLiteral("anna@example.com"));
        QCOMPARE(again->page()->customerNumberField()->text(), QStringLiteral("4711"));
        // The password is still empty, so the form is invalid until a single character is typed.
        QVERIFY(!again->page()->isValid());
        QTest::keyClicks(again->page()->passwordField()->input(), QStringLiteral("s"));
        QVERIFY(again->page()->isValid());
    }
};

KESTRIO_TEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
