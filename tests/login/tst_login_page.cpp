#include "session_fixture.h"

#include "api/provider/provider.h"
#include "app/app_state_notifier.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "common/widgets/user_notifications_toaster.h"
#include "l10n/app_localization_delegate.h"
#include "l10n/s.h"
#include "links/widgets/link_widget.h"
#include "login/notifier/login_notifier.h"
#include "login/widgets/constrained_form.h"
#include "login/widgets/login_form_field.h"
#include "login/widgets/login_page.h"
#include "login/widgets/stateful_login_page.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/run_queued.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// The real page in a window with the toaster above it, on providers that
// point at the fake backend and an in-memory protected storage.
struct PageFixture : SessionFixture {
    ProviderContainer container;
    std::shared_ptr<AppStateNotifier> appState =
        std::make_shared<AppStateNotifier>(AppStateNotifier::Decision());
    ScaffoldMessenger window;
    StatefulLoginPage *page = nullptr;

    PageFixture()
    {
        appState->setAppState(AppState::loggedOut);
        container.overrideWithValue(apiNotifierProvider, apiNotifier);
        container.overrideWithValue(loginRepositoryProvider, repository);
        container.overrideWithValue(appStateProvider, appState);
        container.overrideWith(loginNotifierProvider, [](ProviderRef &ref) {
            return std::make_shared<LoginNotifier>(
                ref.read(apiNotifierProvider), ref.read(appStateProvider), ref.read(loginRepositoryProvider),
                ref.read(userDataNotifierProvider),
                QList<DemoLogin>{DemoLogin{demoEmail, demoCustomerNumber, demoPassword},
                                 DemoLogin{demo2Email, demo2CustomerNumber, demo2Password}});
        });
        page = new StatefulLoginPage(container);
        // The layout class comes from the window, as under the application's root.
        auto *layoutState = new LayoutState;
        layoutState->setContent(page);
        window.setContent(
            new UserNotificationsToaster(container.read(userNotificationsHandlerProvider), layoutState));
        window.resize(800, 1000);
        window.show();
    }

    [[nodiscard]] LoginPage *loginPage() const { return page->page(); }
    [[nodiscard]] std::shared_ptr<UserDataNotifier> userData()
    {
        return container.read(userDataNotifierProvider);
    }

    void type(const QString &email, const QString &customerNumber, const QString &password) const
    {
        QTest::keyClicks(loginPage()->emailField()->input(), email);
        QTest::keyClicks(loginPage()->customerNumberField()->input(), customerNumber);
        QTest::keyClicks(loginPage()->passwordField()->input(), password);
    }
    void pressSignIn() const
    {
        DefaultButton *button = loginPage()->signInButton();
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    [[nodiscard]] QString snackBarText() const
    {
        return window.currentSnackBar() ? window.currentSnackBar()->snackBar().text : QString();
    }
};

QColor grey()
{
    return currentTheme().extras ? currentTheme().extras->greyColor : QColor::fromRgba(0xFF626262);
}

} // namespace

class TestLoginPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        S::load(QStringLiteral("en"));
        // The application's fonts and theme: the room a text takes depends on them.
        registerApplicationFonts();
    }

    void showsTheFormTexts()
    {
        PageFixture f;
        LoginPage *page = f.loginPage();
        QCOMPARE(page->emailField()->label()->text(), QStringLiteral("E-mail"));
        QCOMPARE(page->customerNumberField()->label()->text(), QStringLiteral("Customer Number"));
        QCOMPARE(page->passwordField()->label()->text(), QStringLiteral("Password"));
        QCOMPARE(page->passwordField()->input()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->emailField()->input()->echoMode(), QLineEdit::Normal);
        QCOMPARE(page->signInButton()->params().label, QStringLiteral("Sign In"));
        QVERIFY(!page->progressIndicator());
    }

    void demonstrationLogInEndsLoggedIn()
    {
        PageFixture f;
        QCOMPARE(f.loginPage()->signInButton()->backgroundColor(), grey());
        f.type(SessionFixture::demoEmail, SessionFixture::demoCustomerNumber, SessionFixture::demoPassword);
        QVERIFY(f.loginPage()->isValid());
        QVERIFY(f.loginPage()->signInButton()->backgroundColor() != grey());

        f.pressSignIn();
        QTRY_COMPARE(f.appState->state(), AppState::loggedIn);
        QVERIFY(f.userData()->state());
        QCOMPARE(f.userData()->state()->email, SessionFixture::demoEmail);
        QCOMPARE(f.userData()->state()->demoUser, true);
        QVERIFY(f.apiNotifier->demoMode());
        QVERIFY(f.backend.requests().isEmpty());
        // The fields are emptied, the button is back and grey.
        QCOMPARE(f.loginPage()->emailField()->text(), QString());
        QCOMPARE(f.loginPage()->customerNumberField()->text(), QString());
        QCOMPARE(f.loginPage()->passwordField()->text(), QString());
        QTRY_VERIFY(f.loginPage()->signInButton());
        QVERIFY(!f.loginPage()->isValid());
        QCOMPARE(f.loginPage()->signInButton()->backgroundColor(), grey());
        QCOMPARE(f.snackBarText(), QString());
    }

    void wrongPasswordShowsInvalidCredentials()
    {
        PageFixture f;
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
        QCOMPARE(f.loginPage()->emailField()->text(), QStringLiteral("anna@example.com"));
        QCOMPARE(f.loginPage()->customerNumberField()->text(), QStringLiteral("4711"));
        QCOMPARE(f.loginPage()->passwordField()->text(), QStringLiteral("wrong"));
        QVERIFY(!f.loginPage()->isLoggingIn());
        QVERIFY(f.loginPage()->signInButton());
        QVERIFY(!f.loginPage()->progressIndicator());
        QCOMPARE(f.backend.requestsTo(QString::fromLatin1(FakeBackend::loginPath)).size(), 1);
    }

    void blankFormDoesNothing()
    {
        PageFixture f;
        f.type(QStringLiteral("   "), QStringLiteral("4711"), QStringLiteral("secret"));
        QVERIFY(!f.loginPage()->isValid());
        f.pressSignIn();
        test::runQueued();
        QVERIFY(!f.loginPage()->isLoggingIn());
        QCOMPARE(f.appState->state(), AppState::loggedOut);
        QVERIFY(f.backend.requests().isEmpty());
    }

    void formWidthFollowsTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("limited");
        QTest::newRow("narrow") << 599 << false;
        QTest::newRow("wide") << 600 << true;
        QTest::newRow("wider") << 1000 << true;
    }

    void formWidthFollowsTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, limited);
        PageFixture f;
        f.window.resize(windowWidth, 900);
        auto *form = f.loginPage()->findChild<ConstrainedForm *>();
        QVERIFY(form);
        QTRY_COMPARE(form->isConstrained(), limited);
        QWidget *column = form->child();
        if (limited) {
            QTRY_COMPARE(column->width(), ConstrainedForm::kLoginWidth);
            QTRY_COMPARE(column->geometry().center().x(), form->rect().center().x());
        } else {
            QTRY_COMPARE(column->width(), form->width());
        }
    }

    // The form fits a laptop screen whole: no scroll bar, no empty band below it.
    void formFitsWithoutScrolling()
    {
        PageFixture f;
        f.window.resize(1280, 800);
        auto *scroll = f.loginPage()->findChild<QScrollArea *>(QStringLiteral("loginScroll"));
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->widget()->height() <= scroll->viewport()->height());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
    }

    void enterSignsIn_data()
    {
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
        PageFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.type(SessionFixture::demoEmail, SessionFixture::demoCustomerNumber,
               valid ? SessionFixture::demoPassword : u"  "_s);
        QCOMPARE(f.loginPage()->isValid(), valid);
        LoginPage *page = f.loginPage();
        QWidget *target = page->signInButton();
        if (where == u"email"_s)
            target = page->emailField()->input();
        else if (where == u"customer"_s)
            target = page->customerNumberField()->input();
        else if (where == u"password"_s)
            target = page->passwordField()->input();
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (valid) {
            QTRY_COMPARE(f.appState->state(), AppState::loggedIn);
        } else {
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
        PageFixture f;
        f.window.resize(windowWidth, 1400);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // The button is made anew when the form becomes valid: the order must hold then too.
        f.type(u"anna@example.com"_s, u"4711"_s, u"secret"_s);
        QVERIFY(f.loginPage()->isValid());
        test::runQueued(); // the old button goes, the form lays out anew

        QList<QWidget *> stops;
        for (QWidget *w : f.loginPage()->findChildren<QWidget *>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                stops.append(w);
        }
        const auto at = [&f](QWidget *w) { return w->mapTo(&f.window, QPoint(0, 0)); };
        std::stable_sort(stops.begin(), stops.end(), [&at](QWidget *a, QWidget *b) {
            // One line when their tops are close; links of one row share their top.
            const QPoint pa = at(a), pb = at(b);
            if (std::abs(pa.y() - pb.y()) > 4)
                return pa.y() < pb.y();
            return pa.x() < pb.x();
        });
        QCOMPARE(stops.size(), 3 + 1 + 1 + 4);
        QCOMPARE(stops.at(4), static_cast<QWidget *>(f.loginPage()->signInButton()));

        f.loginPage()->emailField()->input()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        const auto names = [](const QList<QWidget *> &widgets) {
            QStringList out;
            for (QWidget *w : widgets)
                out << (w->accessibleName().isEmpty() ? w->objectName() + w->parentWidget()->objectName()
                                                      : w->accessibleName());
            return out;
        };
        QCOMPARE(names(visited), names(stops));
    }

    void linkTextsAreNeverCut_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("windowWidth");
        for (const AppLocale &locale : AppLocalizationDelegate::supportedLocales()) {
            for (int width : {480, 600, 1280}) {
                const QByteArray name = (locale.name() + u' ' + QString::number(width)).toUtf8();
                QTest::newRow(name.constData()) << locale.name() << width;
            }
        }
    }

    // Every link of the page shows its whole text: wrapped when the line is too short,
    // never cut mid-word and never beyond the window.
    void linkTextsAreNeverCut()
    {
        QFETCH(QString, locale);
        QFETCH(int, windowWidth);
        S::load(locale);
        PageFixture f;
        f.window.resize(windowWidth, 1400);
        QTRY_COMPARE(f.window.width(), windowWidth);
        test::runQueued(); // the layout settles at the new width
        const QList<LinkWidget *> links = f.loginPage()->findChildren<LinkWidget *>();
        QCOMPARE(links.size(), 5);
        for (LinkWidget *link : links) {
            QVERIFY2(link->isVisible(), qPrintable(link->text()));
            const QRect inWindow(link->mapTo(&f.window, QPoint(0, 0)), link->size());
            QVERIFY2(inWindow.left() >= 0 && inWindow.right() < f.window.width(), qPrintable(link->text()));
            // Nothing around it cuts it off.
            QVERIFY2(link->visibleRegion().boundingRect() == link->rect(), qPrintable(link->text()));
            const QRect room = link->contentsRect();
            const QSizeF needed = ElidedLabel::measure(link->text(), link->font(), 0, room.width());
            QVERIFY2(needed.height() <= room.height() + 0.5,
                     qPrintable(u"%1: needs %2 high, has %3"_s.arg(link->text())
                                    .arg(needed.height())
                                    .arg(room.height())));
        }
        S::load(u"en"_s);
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
        PageFixture f;
        f.type(email, customerNumber, QString());

        // As in the application: the pages change below the root dialog host.
        DialogHost host;
        auto *before = new QPushButton(u"Settings"_s);
        host.setContent(before);
        host.resize(800, 1000);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        auto *dialogButton = new QPushButton(u"Logout"_s);
        if (underDialog) {
            host.openDialog(dialogButton);
            QTRY_COMPARE(QApplication::focusWidget(), dialogButton);
        } else {
            delete dialogButton;
            dialogButton = nullptr;
            // The frame takes the focus away with the page that goes.
            before->clearFocus();
        }
        auto *again = new StatefulLoginPage(f.container);
        host.setContent(again);
        auto *field = again->page()->findChild<LoginFormField *>(focused);
        QVERIFY(field);
        if (underDialog) {
            QCOMPARE(QApplication::focusWidget(), dialogButton);
            host.topOverlay()->dismiss();
        }
        QTRY_COMPARE(QApplication::focusWidget(), field->input());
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
        params.valid = kept == 3;
        auto *page = new LoginPage(std::move(params));
        const QList<LoginFormField *> fields{page->emailField(), page->customerNumberField(),
                                             page->passwordField()};
        for (int i = 0; i < kept; ++i)
            fields.at(i)->setText(u"kept"_s);
        LayoutState window;
        window.setContent(page);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (logInEnds) {
            QTRY_COMPARE(QApplication::focusWidget(), page->signInButton());
            page->setLoggingIn(true);
            QTRY_VERIFY(page->progressIndicator() && page->progressIndicator()->hasFocus());
            page->findChild<QScrollArea *>(u"loginScroll"_s)->verticalScrollBar()->setValue(0);
            QVERIFY(!test::isInView(page->progressIndicator()));
            page->setLoggingIn(false);
        }
        QWidget *expected = takesTheKeys == u"password"_s ? static_cast<QWidget *>(page->passwordField()->input())
                                                          : page->signInButton();
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        QTRY_VERIFY(test::isInView(expected));
    }

    // The texts live in the notifier: a page made again shows them.
    void typedTextsSurviveANewPage()
    {
        PageFixture f;
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QString());
        auto *again = new StatefulLoginPage(f.container);
        f.window.setContent(again);
        QCOMPARE(again->page()->emailField()->text(), QStringLiteral("anna@example.com"));
        QCOMPARE(again->page()->customerNumberField()->text(), QStringLiteral("4711"));
        QVERIFY(!again->page()->isValid());
        QTest::keyClicks(again->page()->passwordField()->input(), QStringLiteral("s"));
        QVERIFY(again->page()->isValid());
    }
};

KESTRIO_TEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
