/*
 * Drives LoginRepository through a SessionFixture, which pairs an in-memory secure store holding
 * the DID under LoginRepository::didKey with a session file in a folder that can be switched off,
 * plus a fake backend that records requests. Each slot builds a fresh fixture and runs a coroutine
 * to completion with QCoro::waitFor. It then checks both halves of the stored session: the
 * identifier in the store and the JSON session file. Failures are injected through
 * MemorySecureStore failure modes, a store subclass whose clearing fails, and
 * folderAvailable=false. The tests pin that login, logout and saving leave either both halves or
 * neither, and that the storage check runs only once per repository.
 */
#include "session_fixture.h"

#include "common/user_data_notifier.h"
#include "platform/storage/keychain_secure_store.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace kestrio;

namespace {

// A damaged store whose clearing fails although it can be read afterwards.
class RepairFailsStore : public MemorySecureStore {
public:
    // Reads fail from construction on, so the first storage check finds the store unreadable and
    // tries to clear it.
    RepairFailsStore() { setFailure(Failure::reads); }
    // The override lifts the read failure and only then reports an error, so the store reads again
    // even though clearing was reported as failed; the "clearing fails, read works" row depends on
    // this order.
    QCoro::Task<std::optional<SecureStoreError>> removeAll() override
    {
        setFailure(Failure::none);
        co_return SecureStoreError{SecureStoreError::Kind::other, QStringLiteral("cannot clear")};
    }
};

// The expected serialisation of the user after the default fake login, compared byte for byte. Key
// order, the empty selectedShipToParties list and demoUser false all count, so any change to how
// the user is written shows up here.
const QByteArray loggedInJson =
    R"({"email":"anna@example.com","customerNumber":"4711","customerName":"Test customer",)"
    R"("organisation":{"name":"0001","shipToParties":[{"name1":"Plant 1","name2":"","street":"Main street",)"
    R"("houseNumber":"7","postCode":"1234","city":"Town","shipTo":"000010001"}]},)"
    R"("roles":[{"name":"EOrderCustomer"}],"prohibitOrder":false,"demoUser":false,"selectedShipToParties":[]})";

} // namespace

class TestSessionStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so no run touches the real user folders;
    // it is set once before any slot runs.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A successful login must store the DID from the backend answer and write a session file whose
    // text equals the returned user's own serialisation, after exactly one request to the login
    // path.
    void loginStoresIdentifierAndSessionFile()
    {
        SessionFixture f;
        const LoginOutcome outcome = QCoro::waitFor(f.repository->login(
            QStringLiteral("4711"), QStringLiteral("anna@example.com"), QStringLiteral("secret")));
        QVERIFY(outcome.isSuccess());
        QCOMPARE(f.storedDid(), QStringLiteral("did-1"));
        QCOMPARE(f.sessionText(), loggedInJson);
        QCOMPARE(outcome.user().toJsonText(), loggedInJson);
        QVERIFY(outcome.user().isCustomerUser());
        QCOMPARE(f.backend.requestsTo(QString::fromLatin1(FakeBackend::loginPath)).size(), 1);
    }

    // This answer has a lowercase customernumber key, no organisation and no customer name. The
    // file must then hold customerName and organisation as null rather than leave them out, with
    // an empty roles list.
    void loginWithoutOrganisationStoresNull()
    {
        SessionFixture f;
        f.backend.setAnswer(
            QString::fromLatin1(FakeBackend::loginPath),
            FakeBackend::Answer::json(R"({"customernumber":"4711","roles":[],"DID":"did-2"})"));
        const LoginOutcome outcome = QCoro::waitFor(
            f.repository->login(QStringLiteral("4711"), QStringLiteral("a@b.c"), QStringLiteral("secret")));
        QVERIFY(outcome.isSuccess());
        QCOMPARE(
            f.sessionText(),
            QByteArray(R"({"email":"a@b.c","customerNumber":"4711","customerName":null,"organisation":null,)"
                       R"("roles":[],"prohibitOrder":false,"demoUser":false,"selectedShipToParties":[]})"));
        QCOMPARE(f.storedDid(), QStringLiteral("did-2"));
    }

    // In demo mode the login is answered without the backend: the request list stays empty and
    // demoUser is true in both the returned user and the file.
    void demonstrationLoginRecordsTheDemoUser()
    {
        SessionFixture f;
        f.apiNotifier->enableDemoMode();
        const LoginOutcome outcome = QCoro::waitFor(f.repository->login(
            SessionFixture::demoCustomerNumber, SessionFixture::demoEmail, SessionFixture::demoPassword));
        QVERIFY(outcome.isSuccess());
        QCOMPARE(outcome.user().demoUser, true);
        QVERIFY(f.sessionText().contains(R"("demoUser":true)"));
        QVERIFY(f.backend.requests().isEmpty());
    }

    // Maps the HTTP status to the error type the outcome must carry: 401 and 403 both give
    // userInput, 404 gives notFound and 500 gives server.
    void failedLoginStoresNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<ApiErrorType>("expected");
        QTest::newRow("wrong password") << 401 << ApiErrorType::userInput;
        QTest::newRow("forbidden") << 403 << ApiErrorType::userInput;
        QTest::newRow("server") << 500 << ApiErrorType::server;
        QTest::newRow("not found") << 404 << ApiErrorType::notFound;
    }

    // Whatever the status, a rejected login must leave neither a DID nor a session file behind.
    void failedLoginStoresNothing()
    {
        QFETCH(int, status);
        QFETCH(ApiErrorType, expected);
        SessionFixture f;
        f.backend.setAnswer(QString::fromLatin1(FakeBackend::loginPath),
                            FakeBackend::Answer::withStatus(status));
        const LoginOutcome outcome = QCoro::waitFor(
            f.repository->login(QStringLiteral("4711"), QStringLiteral("a@b.c"), QStringLiteral("wrong")));
        QVERIFY(!outcome.isSuccess());
        QCOMPARE(outcome.errorType(), expected);
        QVERIFY(!f.storedDid());
        QVERIFY(!f.sessionExists());
    }

    // The backend accepted the log-in but the session cannot be kept: no
    // half-stored session may remain, and the caller learns of the failure.
    void sessionThatCannotBeStoredIsUndone_data()
    {
        // Each row breaks one half: storeFails makes secure-store writes fail, and fileFails takes
        // the session folder away.
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<bool>("fileFails");
        QTest::newRow("identifier") << true << false;
        QTest::newRow("session file") << false << true;
    }

    // The backend accepted the login, yet the outcome must be a failure with
    // ApiErrorType::unknown. The half that could be written must be gone as well.
    void sessionThatCannotBeStoredIsUndone()
    {
        QFETCH(bool, storeFails);
        QFETCH(bool, fileFails);
        SessionFixture f;
        if (storeFails)
            f.store->setFailure(MemorySecureStore::Failure::writes);
        if (fileFails)
            f.folderAvailable = false;
        const LoginOutcome outcome = QCoro::waitFor(
            f.repository->login(QStringLiteral("4711"), QStringLiteral("a@b.c"), QStringLiteral("secret")));
        QVERIFY(!outcome.isSuccess());
        QCOMPARE(outcome.errorType(), ApiErrorType::unknown);
        QVERIFY(!f.storedDid());
        QVERIFY(!f.sessionExists());
    }

    // The columns are the store's failure mode, whether clearing itself fails, whether the folder
    // is reachable, and the expected loggedIn, permanentError and session-file survival. For
    // example, readsUntilCleared with a folder is repaired by clearing: the result is logged out
    // with no permanent error, and the session file is gone.
    void checkAndRepairOfTheStorage_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("repairFails");
        QTest::addColumn<bool>("folderAvailable");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("permanentError");
        QTest::addColumn<bool>("sessionKept");
        using F = MemorySecureStore::Failure;
        QTest::newRow("readable") << int(F::none) << false << true << true << false << true;
        QTest::newRow("repaired") << int(F::readsUntilCleared) << false << true << false << false << false;
        QTest::newRow("still unreadable") << int(F::reads) << false << true << false << true << false;
        QTest::newRow("nothing works") << int(F::everything) << false << true << false << true << true;
        QTest::newRow("clearing fails, read works") << int(F::reads) << true << true << false << true << true;
        // With no folder, a repaired store still ends in a permanent error and the file stays,
        // whereas a readable store without a folder only reports logged out.
        QTest::newRow("repaired, no folder")
            << int(F::readsUntilCleared) << false << false << false << true << true;
        QTest::newRow("readable, no folder") << int(F::none) << false << false << false << false << true;
    }

    void checkAndRepairOfTheStorage()
    {
        QFETCH(int, failure);
        QFETCH(bool, repairFails);
        QFETCH(bool, folderAvailable);
        QFETCH(bool, loggedIn);
        QFETCH(bool, permanentError);
        QFETCH(bool, sessionKept);
        SessionFixture f;
        // RepairFailsStore needs a repository of its own, because the fixture's repository holds
        // the original store. The lambda captures f by reference and asks it for the session path
        // on each call.
        if (repairFails) {
            f.store = std::make_shared<RepairFailsStore>();
            f.repository = std::make_shared<LoginRepository>(
                f.apiNotifier, f.store, [&f] { return std::optional<QString>(f.sessionPath()); });
        } else {
            f.store->setFailure(MemorySecureStore::Failure(failure));
        }
        // The DID and the file are written before folderAvailable is switched, so the session file
        // exists on disk even in the no-folder rows.
        f.store->setEntry(LoginRepository::didKey, QStringLiteral("did-1"));
        f.writeSession(SessionFixture::userJson());
        f.folderAvailable = folderAvailable;

        const IsLoggedInResult result = QCoro::waitFor(f.repository->isLoggedIn());
        QCOMPARE(result.loggedIn, loggedIn);
        QCOMPARE(result.permanentError, permanentError);
        QCOMPARE(f.repository->permanentError(), permanentError);
        // storageVerified must be true after the first isLoggedIn whatever the result, and the
        // checks below rely on that flag stopping a second check.
        QVERIFY(f.repository->storageVerified());
        QCOMPARE(f.sessionExists(), sessionKept);

        // Once per run: later calls do not check or repair again.
        const int reads = f.store->readCount();
        // Counters are taken after the check. The later getDID and isLoggedIn may add at most two
        // reads and must not clear again.
        const int clears = f.store->removeAllCount();
        QCoro::waitFor(f.repository->getDID());
        QCoro::waitFor(f.repository->isLoggedIn());
        QCOMPARE(f.store->removeAllCount(), clears);
        QVERIFY(f.store->readCount() <= reads + 2);
    }

    // A session needs both halves: only the row with both a DID and a file counts as logged in.
    void identifierOrFileAloneIsNoSession_data()
    {
        QTest::addColumn<bool>("withDid");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("identifier only") << true << false << false;
        QTest::newRow("file only") << false << true << false;
        QTest::newRow("both") << true << true << true;
    }

    void identifierOrFileAloneIsNoSession()
    {
        QFETCH(bool, withDid);
        QFETCH(bool, withFile);
        QFETCH(bool, loggedIn);
        SessionFixture f;
        if (withDid)
            f.store->setEntry(LoginRepository::didKey, QStringLiteral("did-1"));
        if (withFile)
            f.writeSession(SessionFixture::userJson());
        const IsLoggedInResult result = QCoro::waitFor(f.repository->isLoggedIn());
        // The result is compared as a whole, so permanentError must be false in every row.
        QCOMPARE(result, (IsLoggedInResult{loggedIn, false}));
        // Nothing is removed by asking.
        QCOMPARE(f.storedDid().has_value(), withDid);
        QCOMPARE(f.sessionExists(), withFile);
    }

    // getDID returns an empty optional instead of an error, both when nothing is stored and when
    // every store operation fails; in the second case the failure shows in permanentError.
    void getDIDNeverFails()
    {
        SessionFixture f;
        QCOMPARE(QCoro::waitFor(f.repository->getDID()), std::optional<QString>());
        f.store->setEntry(LoginRepository::didKey, QStringLiteral("did-9"));
        QCOMPARE(QCoro::waitFor(f.repository->getDID()), QStringLiteral("did-9"));

        SessionFixture broken;
        broken.store->setEntry(LoginRepository::didKey, QStringLiteral("did-9"));
        broken.store->setFailure(MemorySecureStore::Failure::everything);
        QCOMPARE(QCoro::waitFor(broken.repository->getDID()), std::optional<QString>());
        QVERIFY(broken.repository->permanentError());
    }

    // demoUser appears in the file as absent, null, false or true. Only true reads as true; the
    // other three read as false, never as an empty optional.
    void readsTheStoredUser_data()
    {
        QTest::addColumn<QString>("demoUser");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent") << QString() << false;
        QTest::newRow("null") << QStringLiteral("null") << false;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("true") << QStringLiteral("true") << true;
    }

    void readsTheStoredUser()
    {
        QFETCH(QString, demoUser);
        QFETCH(bool, expected);
        SessionFixture f;
        f.writeSession(SessionFixture::userJson(demoUser));
        const StoredUserResult stored = QCoro::waitFor(f.repository->getUserData());
        QVERIFY2(stored.ok(), qPrintable(stored.error));
        QCOMPARE(stored.userData->demoUser, std::optional<bool>(expected));
        QCOMPARE(stored.userData->email, QStringLiteral("anna@example.com"));
    }

    // Three cases follow. No file is reported as missing. A file without prohibitOrder is present
    // but unreadable, with an error naming that key. An unavailable folder also gives a result
    // that is not ok.
    void reportsUnreadableSessionFiles()
    {
        SessionFixture f;
        StoredUserResult stored = QCoro::waitFor(f.repository->getUserData());
        QVERIFY(!stored.ok());
        QVERIFY(stored.missing);

        f.writeSession(R"({"email":"a","customerNumber":"1"})");
        stored = QCoro::waitFor(f.repository->getUserData());
        QVERIFY(!stored.ok());
        QVERIFY(!stored.missing);
        QVERIFY(stored.error.contains(QStringLiteral("prohibitOrder")));

        f.folderAvailable = false;
        stored = QCoro::waitFor(f.repository->getUserData());
        QVERIFY(!stored.ok());
    }

    // Saving over a file that does not parse first moves the old file aside, where keptAside finds
    // it with its original bytes, and then writes the new user.
    void savingKeepsAnUnreadableFileAside()
    {
        SessionFixture f;
        f.writeSession("not json");
        UserData user;
        user.email = QStringLiteral("a@b.c");
        user.customerNumber = QStringLiteral("1");
        QCOMPARE(QCoro::waitFor(f.repository->saveUserData(user)), std::optional<QString>());
        QCOMPARE(f.sessionText(), user.toJsonText());
        const QStringList aside = f.keptAside();
        QCOMPARE(aside.size(), 1);
        QFile old(QDir(f.folder.path()).filePath(aside.first()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("not json"));

        // A readable file is simply replaced.
        user.prohibitOrder = true;
        // The second save finds a readable file, so it must not add another copy aside and the
        // count stays at one.
        QCOMPARE(QCoro::waitFor(f.repository->saveUserData(user)), std::optional<QString>());
        QCOMPARE(f.keptAside().size(), 1);
    }

    // Logout returns an empty optional on success, also when repeated with nothing left to remove.
    // Once store writes fail, it returns an error text.
    void logoutRemovesTheSession()
    {
        SessionFixture f;
        QVERIFY(QCoro::waitFor(f.repository->login(QStringLiteral("4711"), QStringLiteral("a@b.c"),
                                                   QStringLiteral("secret")))
                    .isSuccess());
        QCOMPARE(QCoro::waitFor(f.repository->logout()), std::optional<QString>());
        QVERIFY(!f.storedDid());
        QVERIFY(!f.sessionExists());
        // Again, with nothing left to remove.
        QCOMPARE(QCoro::waitFor(f.repository->logout()), std::optional<QString>());

        f.store->setFailure(MemorySecureStore::Failure::writes);
        QVERIFY(QCoro::waitFor(f.repository->logout()).has_value());
    }

    // Even when removing the DID fails, the session file is removed, so a later start sees no
    // complete session.
    void logoutRemovesTheSessionFileWhenTheIdentifierStays()
    {
        SessionFixture f;
        QVERIFY(QCoro::waitFor(f.repository->login(QStringLiteral("4711"), QStringLiteral("a@b.c"),
                                                   QStringLiteral("secret")))
                    .isSuccess());
        f.store->setFailure(MemorySecureStore::Failure::writes);
        QVERIFY(QCoro::waitFor(f.repository->logout()).has_value());
        // The next start finds no session file and so no session.
        QVERIFY(!f.sessionExists());
    }

    // Until setUserData is called, setters change nothing, save nothing and return no error, and
    // getVkOrg is empty. For the fixture user getVkOrg gives 0001.
    void userDataNotifierSavesItsChanges()
    {
        SessionFixture f;
        UserDataNotifier notifier(f.repository);
        // Without a user nothing happens.
        QCOMPARE(QCoro::waitFor(notifier.setSelectedShipToParty({QStringLiteral("1")})),
                 std::optional<QString>());
        notifier.setProhibitOrder(true);
        QVERIFY(!notifier.state());
        QVERIFY(!f.sessionExists());
        QVERIFY(!notifier.getVkOrg());

        UserData user = *UserData::fromJsonText(SessionFixture::userJson());
        notifier.setUserData(user);
        QCOMPARE(notifier.getVkOrg(), QStringLiteral("0001"));

        QCOMPARE(QCoro::waitFor(notifier.setSelectedShipToParty({QStringLiteral("000010001")})),
                 std::optional<QString>());
        QCOMPARE(notifier.state()->selectedShipToParties, QStringList{QStringLiteral("000010001")});
        QVERIFY(f.sessionText().contains(R"("selectedShipToParties":["000010001"])"));

        // An empty selection is stored as an empty list, not as null.
        QCOMPARE(QCoro::waitFor(notifier.setSelectedShipToParty({})), std::optional<QString>());
        // endsWith also checks that selectedShipToParties is still written as the last key.
        QVERIFY(f.sessionText().endsWith(R"("selectedShipToParties":[]})"));

        // The demo switch is not saved on its own: the file keeps the old value until the
        // next ship-to choice writes the whole user.
        notifier.setProhibitOrder(true);
        QVERIFY(notifier.state()->prohibitOrder);
        QVERIFY(f.sessionText().contains(R"("prohibitOrder":false)"));
        // This save writes the whole in-memory user, so the earlier prohibitOrder change reaches
        // the file here and the stored user equals the notifier's state.
        QCOMPARE(QCoro::waitFor(notifier.setSelectedShipToParty({QStringLiteral("000010001")})),
                 std::optional<QString>());
        const StoredUserResult stored = QCoro::waitFor(f.repository->getUserData());
        QVERIFY(stored.ok());
        QVERIFY(stored.userData->prohibitOrder);
        QCOMPARE(*stored.userData, *notifier.state());
    }

    // With the folder gone the save returns an error, yet the notifier keeps the new selection
    // while the file keeps its earlier text.
    void failedSaveKeepsTheNewStateInMemory()
    {
        SessionFixture f;
        UserDataNotifier notifier(f.repository);
        notifier.setUserData(*UserData::fromJsonText(SessionFixture::userJson()));
        f.writeSession(SessionFixture::userJson());
        const QByteArray before = f.sessionText();
        f.folderAvailable = false;
        QVERIFY(QCoro::waitFor(notifier.setSelectedShipToParty({QStringLiteral("7")})).has_value());
        QCOMPARE(notifier.state()->selectedShipToParties, QStringList{QStringLiteral("7")});
        QCOMPARE(f.sessionText(), before);
    }

    // Only about the real keyring: an empty one means "no session", not a fault.
    void emptyRealKeyringIsNoSession()
    {
        SessionFixture f;
        // A random service name keeps the test away from any real entries. If the keyring cannot
        // even be read, the test is skipped rather than failed.
        const QString service = u"KestrioTest-" % QUuid::createUuid().toString(QUuid::WithoutBraces);
        auto keychain = std::make_shared<KeychainSecureStore>(QStringList{LoginRepository::didKey}, service);
        const SecureStoreReadResult probe = QCoro::waitFor(keychain->read(LoginRepository::didKey));
        if (!probe.ok())
            QSKIP(qPrintable(u"no usable keyring here: " % probe.error->message));
        LoginRepository repository(f.apiNotifier, keychain,
                                   [&f] { return std::optional<QString>(f.sessionPath()); });
        f.writeSession(SessionFixture::userJson());
        // An empty keyring next to a session file reads as logged out without a permanent error,
        // and the file is left in place.
        QCOMPARE(QCoro::waitFor(repository.isLoggedIn()), (IsLoggedInResult{false, false}));
        QVERIFY(f.sessionExists());
        QCOMPARE(QCoro::waitFor(repository.getDID()), std::optional<QString>());
    }
};

KESTRIO_TEST_MAIN(TestSessionStore)
#include "tst_session_store.moc"
