/*
 * Tests for the login notifier, which validates the form and logs in through the API notifier. It
 * sends real logins to the fake backend. Logins matching one of the demonstration logins switch to
 * demo mode without a backend request. A successful login moves the app state to loggedIn, fills
 * user data, stores a value under didKey, writes the session file and empties the form. A failed
 * login keeps the form as typed. Each test builds a fresh LoginFixture, drives it through setText,
 * and runs login to completion with QCoro::waitFor.
 */
#include "session_fixture.h"

#include "app/app_state_notifier.h"
#include "common/user_data_notifier.h"
#include "login/notifier/login_notifier.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using Field = LoginNotifier::Field;

namespace {

// A notifier with its collaborators, logged out.
struct LoginFixture : SessionFixture {
    std::shared_ptr<AppStateNotifier> appState =
        std::make_shared<AppStateNotifier>(AppStateNotifier::Decision());
    // User data is read and written through the same repository the notifier uses.
    std::shared_ptr<UserDataNotifier> userData = std::make_shared<UserDataNotifier>(repository);
    // emptyDemonstrationLoginNeverMatches later replaces this notifier with one built on empty
    // demonstration logins.
    std::shared_ptr<LoginNotifier> notifier = std::make_shared<LoginNotifier>(
        apiNotifier, appState, repository, userData,
        QList<DemoLogin>{DemoLogin{demoEmail, demoCustomerNumber, demoPassword},
                         DemoLogin{demo2Email, demo2CustomerNumber, demo2Password}});

    LoginFixture() { appState->setAppState(AppState::loggedOut); }

    void type(const QString &email, const QString &customerNumber, const QString &password) const
    {
        notifier->setText(Field::email, email);
        notifier->setText(Field::customerNumber, customerNumber);
        notifier->setText(Field::password, password);
    }
    [[nodiscard]] int loginCalls() const
    {
        // Counts the requests the fake backend recorded at the login path.
        return int(backend.requestsTo(QString::fromLatin1(FakeBackend::loginPath)).size());
    }
};

} // namespace

class TestLoginNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void emailValidity_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("anna@example.com") << true;
        QTest::newRow("short") << QStringLiteral("a@b.c") << true;
        QTest::newRow("sub-domain with hyphen") << QStringLiteral("a.b+c@mail-1.example.co.uk") << true;
        QTest::newRow("special characters") << QStringLiteral("!#$%&'*+/=?^_`{|}~-@example.com") << true;
        QTest::newRow("quoted local part") << QStringLiteral("\"anna(maria)\"@example.com") << true;
        // A blank inside the quotes makes the address fail, even though parentheses inside quotes
        // are accepted.
        QTest::newRow("quoted blank") << QStringLiteral("\"anna maria\"@example.com") << false;
        QTest::newRow("address literal") << QStringLiteral("anna@[192.168.0.1]") << true;
        QTest::newRow("address literal out of range") << QStringLiteral("anna@[256.1.1.1]") << false;
        QTest::newRow("blanks around") << QStringLiteral("  anna@example.com  ") << true;
        // Unanchored: an address inside other text counts.
        QTest::newRow("inside text") << QStringLiteral("mail: anna@example.com, thanks") << true;
        QTest::newRow("capital in local part") << QStringLiteral("Anna@example.com") << true;
        QTest::newRow("capital local part only") << QStringLiteral("ANNA@example.com") << false;
        QTest::newRow("capitalised domain") << QStringLiteral("anna@Example.com") << false;
        QTest::newRow("capitalised top-level domain") << QStringLiteral("anna@example.COM") << false;
        QTest::newRow("upper case domain") << QStringLiteral("anna@EXAMPLE.COM") << false;
        QTest::newRow("no dot in domain") << QStringLiteral("anna@localhost") << false;
        QTest::newRow("no at-sign") << QStringLiteral("anna.example.com") << false;
        QTest::newRow("nothing before at-sign") << QStringLiteral("@example.com") << false;
        QTest::newRow("blank before at-sign") << QStringLiteral("anna @example.com") << false;
        QTest::newRow("domain starts with hyphen") << QStringLiteral("anna@-example.com") << false;
        QTest::newRow("umlaut") << QStringLiteral("jürgen@example.com") << true;
        QTest::newRow("umlaut only") << QStringLiteral("ü@example.com") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blank") << QStringLiteral("   ") << false;
    }

    void emailValidity()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        // The other two fields are filled, so only the address decides the result.
        QCOMPARE(LoginNotifier::isValid(email, QStringLiteral("4711"), QStringLiteral("secret")), valid);
    }

    void patternIsTheRfcPattern()
    {
        const QString pattern = LoginNotifier::emailPattern().pattern();
        // Pins the length and both ends of the expression, so any edit to it fails here. The
        // options check confirms there is no case-insensitive flag.
        QCOMPARE(pattern.size(), 446);
        QVERIFY(pattern.startsWith(QStringLiteral("(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+")));
        QVERIFY(pattern.endsWith(QStringLiteral("|\\\\[\\x01-\\x09\\x0b\\x0c\\x0e-\\x7f])+)\\])")));
        QCOMPARE(LoginNotifier::emailPattern().patternOptions(), QRegularExpression::NoPatternOption);
    }

    void otherFieldsMustNotBeBlank_data()
    {
        QTest::addColumn<QString>("customerNumber");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        QTest::newRow("both") << QStringLiteral("4711") << QStringLiteral("secret") << true;
        // The customer number and password only need something other than blanks. Padding is
        // allowed.
        QTest::newRow("padded") << QStringLiteral(" 4711 ") << QStringLiteral(" s ") << true;
        QTest::newRow("no number") << QString() << QStringLiteral("secret") << false;
        QTest::newRow("blank number") << QStringLiteral(" \t ") << QStringLiteral("secret") << false;
        QTest::newRow("no password") << QStringLiteral("4711") << QString() << false;
        QTest::newRow("blank password") << QStringLiteral("4711") << QStringLiteral("  ") << false;
    }

    void otherFieldsMustNotBeBlank()
    {
        QFETCH(QString, customerNumber);
        QFETCH(QString, password);
        QFETCH(bool, valid);
        LoginFixture f;
        f.type(QStringLiteral("anna@example.com"), customerNumber, password);
        QCOMPARE(f.notifier->state().valid, valid);
    }

    void everyChangeRevalidates()
    {
        LoginFixture f;
        QSignalSpy changes(f.notifier.get(), &NotifierBase::changed);
        QCOMPARE(f.notifier->state(), LoginNotifierState{});
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QStringLiteral("s"));
        QCOMPARE(f.notifier->state(), (LoginNotifierState{true, false}));
        // Three setText calls produce one signal. The state changes only once, when the password
        // turns it valid, so calls that leave the state unchanged emit nothing.
        QCOMPARE(changes.count(), 1);
        f.notifier->setText(Field::password, QString());
        QCOMPARE(f.notifier->state(), (LoginNotifierState{false, false}));
        QCOMPARE(f.notifier->state().toString(),
                 QStringLiteral("LoginNotifierState(valid: false, isLoggingIn: false)"));
    }

    void invalidFormDoesNothing()
    {
        LoginFixture f;
        f.type(QStringLiteral("anna@Example.com"), QStringLiteral("4711"), QStringLiteral("secret"));
        // An invalid form returns no error, sends no request and never starts the spinner.
        QCOMPARE(QCoro::waitFor(f.notifier->login()), std::optional<ApiErrorType>());
        QCOMPARE(f.loginCalls(), 0);
        QCOMPARE(f.appState->state(), AppState::loggedOut);
        QVERIFY(!f.notifier->state().isLoggingIn);
    }

    void successfulLoginThroughTheBackend()
    {
        LoginFixture f;
        // The address is sent as typed, blanks included.
        f.type(QStringLiteral(" anna@example.com "), QStringLiteral("4711"), QStringLiteral("secret"));
        // Records every state emitted, to check the spinner goes on and then off.
        QList<LoginNotifierState> states;
        QObject::connect(f.notifier.get(), &NotifierBase::changed, f.notifier.get(),
                         [&] { states.append(f.notifier->state()); });

        QCOMPARE(QCoro::waitFor(f.notifier->login()), std::optional<ApiErrorType>());
        QCOMPARE(f.loginCalls(), 1);
        // The address reaches the backend with its blanks, so validation trims but the request
        // does not.
        QVERIFY(f.backend.lastRequest().body.contains("\" anna@example.com \""));
        // The first change turns isLoggingIn on and the second turns it off, while validity stays
        // true throughout.
        QCOMPARE(states.value(0), (LoginNotifierState{true, true}));
        QCOMPARE(states.value(1), (LoginNotifierState{true, false}));
        QCOMPARE(f.appState->state(), AppState::loggedIn);
        QVERIFY(f.userData->state());
        QCOMPARE(f.userData->state()->customerNumber, QStringLiteral("4711"));
        QCOMPARE(f.userData->state()->demoUser, false);
        QVERIFY(!f.apiNotifier->demoMode());
        // Both places the session is kept must be filled: the protected store under didKey and the
        // session file.
        QCOMPARE(f.storedDid(), QStringLiteral("did-1"));
        QVERIFY(f.sessionExists());
        // The form is emptied and no longer valid.
        QCOMPARE(f.notifier->email(), QString());
        QCOMPARE(f.notifier->customerNumber(), QString());
        QCOMPARE(f.notifier->password(), QString());
        QCOMPARE(f.notifier->state(), (LoginNotifierState{false, false}));

        // Log-out and a new log-in in the same run.
        f.appState->setAppState(AppState::loggedOut);
        f.userData->setUserData(std::nullopt);
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QStringLiteral("secret"));
        QCOMPARE(QCoro::waitFor(f.notifier->login()), std::optional<ApiErrorType>());
        QCOMPARE(f.appState->state(), AppState::loggedIn);
        QVERIFY(f.userData->state());
    }

    void failedLoginKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<ApiErrorType>("expected");
        // A 401 answer maps to a user-input error and a 503 answer maps to a server error.
        QTest::newRow("wrong password") << 401 << ApiErrorType::userInput;
        QTest::newRow("server") << 503 << ApiErrorType::server;
    }

    void failedLoginKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(ApiErrorType, expected);
        LoginFixture f;
        f.backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath),
                            FakeBackend::Answer::withStatus(status));
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QStringLiteral("wrong"));
        QCOMPARE(QCoro::waitFor(f.notifier->login()), std::optional<ApiErrorType>(expected));
        // The form stays filled and valid so the user can correct the password and try again.
        QCOMPARE(f.notifier->state(), (LoginNotifierState{true, false}));
        QCOMPARE(f.notifier->password(), QStringLiteral("wrong"));
        QCOMPARE(f.notifier->email(), QStringLiteral("anna@example.com"));
        QCOMPARE(f.appState->state(), AppState::loggedOut);
        QVERIFY(!f.userData->state());
        QVERIFY(!f.storedDid());
    }

    void sessionThatCannotBeStoredEndsTheSpinner()
    {
        LoginFixture f;
        // With store writes failing, the login ends with an unknown error, the spinner stops and
        // the user stays logged out.
        f.store->setFailure(MemorySecureStore::Failure::writes);
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QStringLiteral("secret"));
        QCOMPARE(QCoro::waitFor(f.notifier->login()), std::optional<ApiErrorType>(ApiErrorType::unknown));
        QCOMPARE(f.notifier->state(), (LoginNotifierState{true, false}));
        QCOMPARE(f.appState->state(), AppState::loggedOut);
        QVERIFY(!f.userData->state());
    }

    void demonstrationLogins_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("customerNumber");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("demo");
        QTest::newRow("first") << SessionFixture::demoEmail << SessionFixture::demoCustomerNumber
                               << SessionFixture::demoPassword << true;
        QTest::newRow("second") << SessionFixture::demo2Email << SessionFixture::demo2CustomerNumber
                                << SessionFixture::demo2Password << true;
        QTest::newRow("other case") << QStringLiteral("Demo@ostrel.example")
                                    << SessionFixture::demoCustomerNumber << SessionFixture::demoPassword
                                    << false;
        // The % operator appends a blank to the customer number, and the comparison is exact, so
        // this is no demonstration login.
        QTest::newRow("padded") << SessionFixture::demoEmail << SessionFixture::demoCustomerNumber % u' '
                                << SessionFixture::demoPassword << false;
        // The first login's address combined with the second login's number and password matches
        // neither login.
        QTest::newRow("mixed") << SessionFixture::demoEmail << SessionFixture::demo2CustomerNumber
                               << SessionFixture::demo2Password << false;
        QTest::newRow("wrong password") << SessionFixture::demoEmail << SessionFixture::demoCustomerNumber
                                        << QStringLiteral("guess") << false;
    }

    void demonstrationLogins()
    {
        QFETCH(QString, email);
        QFETCH(QString, customerNumber);
        QFETCH(QString, password);
        QFETCH(bool, demo);
        LoginFixture f;
        // Every non-demonstration attempt reaches the backend and gets 401, which turns into a
        // user-input error.
        f.backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath),
                            FakeBackend::Answer::withStatus(401));
        f.type(email, customerNumber, password);
        const std::optional<ApiErrorType> error = QCoro::waitFor(f.notifier->login());
        QCOMPARE(f.apiNotifier->demoMode(), demo);
        // Demonstration logins never reach the backend, and every other row makes exactly one
        // request.
        QCOMPARE(f.loginCalls(), demo ? 0 : 1);
        if (demo) {
            QCOMPARE(error, std::optional<ApiErrorType>());
            QCOMPARE(f.appState->state(), AppState::loggedIn);
            QCOMPARE(f.userData->state()->demoUser, true);
            QVERIFY(f.sessionText().contains(R"("demoUser":true)"));
        } else {
            QCOMPARE(error, std::optional<ApiErrorType>(ApiErrorType::userInput));
        }
    }

    void emptyDemonstrationLoginNeverMatches()
    {
        LoginFixture f;
        // Two empty demonstration logins must not match a typed form, so the request goes to the
        // backend and demo mode stays off.
        f.notifier = std::make_shared<LoginNotifier>(f.apiNotifier, f.appState, f.repository, f.userData,
                                                     QList<DemoLogin>{DemoLogin{}, DemoLogin{}});
        f.backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath),
                            FakeBackend::Answer::withStatus(401));
        f.type(QStringLiteral("anna@example.com"), QStringLiteral("4711"), QStringLiteral("secret"));
        // The result is ignored here, because only the demo mode matters.
        QCoro::waitFor(f.notifier->login());
        QVERIFY(!f.apiNotifier->demoMode());
    }
};

// The moc output included below is needed because the Q_OBJECT class is declared in this source
// file.
KESTRIO_TEST_MAIN(TestLoginNotifier)
#include "tst_login_notifier.moc"
