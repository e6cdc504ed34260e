/*
 * Checks StartupDecision, which turns the stored session into the first AppState. On loggedIn it
 * also fills the UserDataNotifier and sets demo mode on the api notifier. Each data row seeds a
 * SessionFixture with a DID, a session file or both, then sets a secure-store failure mode and
 * runs the decision to completion; the backend must receive no request. The last test wires the
 * decision into AppStateNotifier to check that the user and demo mode are already in place when
 * the state changes.
 */
#include "session_fixture.h"

#include "app/app_state_notifier.h"
#include "common/user_data_notifier.h"
#include "login/startup_decision.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// Which halves of a session are present before the decision runs.
enum class Stored { nothing, didOnly, fileOnly, both };

} // namespace

// Registered with the meta-type system so Stored can serve as a QTest data column.
Q_DECLARE_METATYPE(Stored)

class TestStartupDecision : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void decidesFromTheStoredSession_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("failure");
        QTest::addColumn<AppState>("expected");
        QTest::addColumn<bool>("demoMode");

        using F = MemorySecureStore::Failure;
        const QByteArray user = SessionFixture::userJson();
        QTest::newRow("nothing stored")
            << Stored::nothing << user << int(F::none) << AppState::loggedOut << false;
        QTest::newRow("identifier only")
            << Stored::didOnly << user << int(F::none) << AppState::loggedOut << false;
        QTest::newRow("file only") << Stored::fileOnly << user << int(F::none) << AppState::loggedOut
                                   << false;
        QTest::newRow("session") << Stored::both << user << int(F::none) << AppState::loggedIn << false;
        QTest::newRow("demo user") << Stored::both << SessionFixture::userJson(QStringLiteral("true"))
                                   << int(F::none) << AppState::loggedIn << true;
        QTest::newRow("demoUser absent") << Stored::both << SessionFixture::userJson(QString())
                                         << int(F::none) << AppState::loggedIn << false;
        QTest::newRow("demoUser null") << Stored::both << SessionFixture::userJson(QStringLiteral("null"))
                                       << int(F::none) << AppState::loggedIn << false;
        // A store that reads again after clearing leads to loggedOut, while failures that outlast
        // the clearing give storageError.
        QTest::newRow("storage repaired")
            << Stored::both << user << int(F::readsUntilCleared) << AppState::loggedOut << false;
        QTest::newRow("storage beyond repair")
            << Stored::both << user << int(F::reads) << AppState::storageError << false;
        QTest::newRow("nothing works")
            << Stored::both << user << int(F::everything) << AppState::storageError << false;
        // Session files that cannot be used must not keep the window loading.
        QTest::newRow("empty file") << Stored::both << QByteArray() << int(F::none) << AppState::loggedOut
                                    << false;
        // These rows hold a DID next to a file that cannot become a user: broken JSON, a
        // non-object, a missing prohibitOrder or a number where text is expected. Each must end in
        // loggedOut rather than stay loading.
        QTest::newRow("not json") << Stored::both << QByteArray("{\"email\":") << int(F::none)
                                  << AppState::loggedOut << false;
        QTest::newRow("no object") << Stored::both << QByteArray("[]") << int(F::none) << AppState::loggedOut
                                   << false;
        QTest::newRow("missing key") << Stored::both << QByteArray(R"({"email":"a","customerNumber":"1"})")
                                     << int(F::none) << AppState::loggedOut << false;
        QTest::newRow("wrong type") << Stored::both
                                    << QByteArray(R"({"email":"a","customerNumber":1,"prohibitOrder":false})")
                                    << int(F::none) << AppState::loggedOut << false;
    }

    void decidesFromTheStoredSession()
    {
        QFETCH(Stored, stored);
        QFETCH(QByteArray, file);
        QFETCH(int, failure);
        QFETCH(AppState, expected);
        QFETCH(bool, demoMode);

        SessionFixture f;
        if (stored == Stored::didOnly || stored == Stored::both)
            f.store->setEntry(LoginRepository::didKey, QStringLiteral("did-1"));
        if (stored == Stored::fileOnly || stored == Stored::both)
            f.writeSession(file);
        // The failure mode is set after seeding, so the seeding writes themselves always succeed.
        f.store->setFailure(MemorySecureStore::Failure(failure));
        auto userDataNotifier = std::make_shared<UserDataNotifier>(f.repository);

        StartupDecision decision(f.apiNotifier, f.repository, userDataNotifier);
        const AppState state = QCoro::waitFor(decision.run());
        QCOMPARE(appStateName(state), appStateName(expected));
        QCOMPARE(f.apiNotifier->demoMode(), demoMode);
        // The user is set only for loggedIn, and its demoUser must match whether demo mode was
        // switched on.
        QCOMPARE(userDataNotifier->state().has_value(), expected == AppState::loggedIn);
        if (expected == AppState::loggedIn) {
            QCOMPARE(userDataNotifier->state()->email, QStringLiteral("anna@example.com"));
            QCOMPARE(userDataNotifier->state()->demoUser, std::optional<bool>(demoMode));
        }
        // Nothing is fetched from the backend for the decision.
        QVERIFY(f.backend.requests().isEmpty());
    }

    // A DID with an unreadable file ends logged out. Both halves are removed, and the file is
    // moved aside exactly once.
    void unreadableSessionIsClearedAndKeptAside()
    {
        SessionFixture f;
        f.store->setEntry(LoginRepository::didKey, QStringLiteral("did-1"));
        f.writeSession(R"({"email":"a","customerNumber":"1"})");
        auto userDataNotifier = std::make_shared<UserDataNotifier>(f.repository);
        StartupDecision decision(f.apiNotifier, f.repository, userDataNotifier);
        QCOMPARE(QCoro::waitFor(decision.run()), AppState::loggedOut);
        QVERIFY(!f.storedDid());
        QVERIFY(!f.sessionExists());
        QCOMPARE(f.keptAside().size(), 1);
    }

    // A DID without a file is reported as logged out, but the identifier stays in the store.
    void storedIdentifierWithoutFileStays()
    {
        SessionFixture f;
        f.store->setEntry(LoginRepository::didKey, QStringLiteral("did-1"));
        auto userDataNotifier = std::make_shared<UserDataNotifier>(f.repository);
        StartupDecision decision(f.apiNotifier, f.repository, userDataNotifier);
        QCOMPARE(QCoro::waitFor(decision.run()), AppState::loggedOut);
        QCOMPARE(f.storedDid(), QStringLiteral("did-1"));
    }

    // The application state leaves `loading` only through the decision, and
    // the user is in place by the time it says loggedIn.
    void appStateFollowsTheDecision()
    {
        SessionFixture f;
        f.store->setEntry(LoginRepository::didKey, QStringLiteral("did-1"));
        f.writeSession(SessionFixture::userJson(QStringLiteral("true")));
        auto userDataNotifier = std::make_shared<UserDataNotifier>(f.repository);
        auto decision = std::make_shared<StartupDecision>(f.apiNotifier, f.repository, userDataNotifier);
        // The notifier starts in loading and runs the decision through the given lambda; the
        // shared_ptr capture keeps the decision alive while it runs.
        AppStateNotifier appState([decision] { return decision->run(); });
        QCOMPARE(appState.state(), AppState::loading);
        bool userWasSet = false;
        bool demoWasOn = false;
        // The handler records what is visible at the moment of the state change, so the checks
        // below prove the order of events, not just the end result.
        QObject::connect(&appState, &NotifierBase::changed, &appState, [&] {
            userWasSet = userDataNotifier->state().has_value();
            demoWasOn = f.apiNotifier->demoMode();
        });
        QTRY_COMPARE(appState.state(), AppState::loggedIn);
        QVERIFY(userWasSet);
        QVERIFY(demoWasOn);
    }
};

KESTRIO_TEST_MAIN(TestStartupDecision)
#include "tst_startup_decision.moc"
