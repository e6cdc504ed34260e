#include "session_fixture.h"

#include "api/provider/provider.h"
#include "app/app_state_notifier.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "generated/l10n/s.h"
#include "login/notifier/login_notifier.h"
#include "login/widgets/constrained_form.h"
#include "login/widgets/login_form_field.h"
#include "login/widgets/login_page.h"
#include "login/widgets/stateful_login_page.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"
#include "common/widgets/user_notifications_toaster.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// The real page in a window with the toaster above it, on providers that
// point at the fake backend and an in-memory protected storage.
struct PageFixture : SessionFixture {
    ProviderContainer container;
    std::shared_ptr<AppStateNotifier> appState = std::make_shared<AppStateNotifier>(AppStateNotifier::Decision());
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
        window.setContent(new UserNotificationsToaster(container.read(userNotificationsHandlerProvider), page));
        window.resize(800, 1000);
        window.show();
    }

    [[nodiscard]] LoginPage *loginPage() const { return page->page(); }
    [[nodiscard]] std::shared_ptr<UserDataNotifier> userData() { return container.read(userDataNotifierProvider); }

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
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        S::load(QStringLiteral("en"));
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
        f.backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath), FakeBackend::Answer::withStatus(401));
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QStringLiteral("wrong"));
        f.pressSignIn();
        // The spinner replaces the button while the call runs.
        QVERIFY(f.loginPage()->isLoggingIn());
        QVERIFY(f.loginPage()->progressIndicator());
        QVERIFY(!f.loginPage()->signInButton());

        QTRY_COMPARE(f.snackBarText(), QStringLiteral("Invalid credentials."));
        QCOMPARE(f.window.currentSnackBar()->snackBar().backgroundColor, UserNotificationsToaster::backgroundColor());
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
        QTest::qWait(0);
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

QTEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
