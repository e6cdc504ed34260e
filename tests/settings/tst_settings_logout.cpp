/*
 * Tests the settings notifier's logout, its order-flag switch and its ship-to filter, over a
 * fixture's provider container. Logout must end logged out in memory even when removing the
 * identifier or the session file fails. In that case one unknown-error notification is sent. A
 * small run type starts the program twice over one store and one application folder, to check what
 * survives a restart.
 */
#include "settings_fixture.h"

#include "l10n/s.h"
#include "settings/model/settings_notifier_state.h"
#include "settings/notifier/settings_notifier.h"
#include "support/await_task.h"
#include "support/registered_test.h"
#include "support/temp_app_folder.h"

#include <QDir>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

using kestrio::test::await;

// Overload for tasks with no result, such as logout. Tasks that return a value go to the imported
// await, which hands back their result.
void await(QCoro::Task<> task)
{
    QCoro::waitFor(std::move(task));
}

// One run of the program over the session kept in the application folder: its own
// providers, the real session store on the protected storage all runs share, and the
// program's start-up decision.
struct ProgramRun {
    ProviderContainer container;

    // Only the API and the login repository are replaced, and the store is shared by every run.
    // The repository gets no session-path function here, so the session goes where the program
    // puts it by default.
    explicit ProgramRun(const std::shared_ptr<MemorySecureStore> &store)
    {
        container.overrideWithValue(apiNotifierProvider, makeApiNotifier(AppSettings{}));
        container.overrideWith(loginRepositoryProvider, [store](ProviderRef &ref) {
            return std::make_shared<LoginRepository>(ref.read(apiNotifierProvider), store);
        });
    }

    // Ends when the start-up decision has taken the stored user.
    bool start()
    {
        const auto appState = container.read(appStateProvider);
        // qWaitFor processes events until the lambda holds or its timeout ends. It returns false
        // in the second case, so a run that never takes the stored user fails rather than hangs.
        return QTest::qWaitFor([&] { return appState->state() == AppState::loggedIn; });
    }

    [[nodiscard]] std::optional<UserData> user() { return container.read(userDataNotifierProvider)->state(); }
};

} // namespace

class TestSettingsLogout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void logoutEndsLoggedOut_data();
    void logoutEndsLoggedOut();
    void programProviderLogsOut();
    void stateFromUser();
    void prohibitOrderSwitch();
    void demoModeIsSavedOnlyWithTheNextShipToChoice_data();
    void demoModeIsSavedOnlyWithTheNextShipToChoice();
    void applyShipToFilterSavesThenAnnounces();
    void stateRecord();
};

void TestSettingsLogout::logoutEndsLoggedOut_data()
{
    // failure 0 lets both removals succeed, 1 makes every store operation fail, and 2 blocks
    // removal of the session file. reported says whether a notification is expected.
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("reported");
    QTest::newRow("everything removed") << 0 << false;
    QTest::newRow("identifier cannot be removed") << 1 << true;
    QTest::newRow("session file cannot be removed") << 2 << true;
}

void TestSettingsLogout::logoutEndsLoggedOut()
{
    QFETCH(int, failure);
    QFETCH(bool, reported);

    SettingsFixture f;
    f.logIn(SettingsFixture::sampleUser(), true);
    QVERIFY(f.store->entries().contains(u"dIDKey"_s));
    QVERIFY(QFile::exists(f.sessionPath));
    QVERIFY(f.container.read(apiNotifierProvider)->demoMode());

    if (failure == 1)
        f.store->setFailure(MemorySecureStore::Failure::everything);
    if (failure == 2) {
        // A folder full of files where the session file should be cannot be removed.
        QFile::remove(f.sessionPath);
        // mkpath leaves a folder with a child at the session path, so removing it as a file fails.
        QVERIFY(QDir().mkpath(f.sessionPath + u"/inside"_s));
    }

    QList<QString> notifications;
    QObject context;
    // The subscription and its context must live to the end of the test for notifications to be
    // collected.
    auto subscription =
        f.container.read(userNotificationsHandlerProvider)
            ->userNotificationStream()
            .subscribe(&context, [&](const UserNotification &n) { notifications.append(n.message); });

    auto settings = f.container.read(settingNotifierProvider);
    // A state is set first so that the test can show logout leaves it as it was.
    settings->setState(SettingsNotifier::stateFromUser(SettingsFixture::sampleUser()));
    const auto stateBefore = settings->state();
    await(settings->logout());

    // Logged out in memory whatever happened on disk.
    QCOMPARE(f.container.read(appStateProvider)->state(), AppState::loggedOut);
    QVERIFY(!f.container.read(userDataNotifierProvider)->state());
    QVERIFY(!f.container.read(apiNotifierProvider)->demoMode());
    QCOMPARE(f.productClears, 1);
    // The settings state stays as it was.
    QCOMPARE(settings->state(), stateBefore);

    // Only the fully successful case checks the disk; after a failure, what is left behind is not
    // asserted.
    if (failure == 0) {
        QVERIFY(!f.store->entries().contains(u"dIDKey"_s));
        QVERIFY(!QFileInfo::exists(f.sessionPath));
    }
    if (reported) {
        // QTRY because the notification may arrive after logout's task has finished.
        QTRY_COMPARE(notifications.size(), 1);
        QCOMPARE(notifications.first(), S::api_error_unknown());
    } else {
        // Lets any queued notification arrive before asserting that none came.
        QCoreApplication::processEvents();
        QVERIFY(notifications.isEmpty());
    }
}

void TestSettingsLogout::programProviderLogsOut()
{
    // false keeps the program's own settings provider, so productClears is not used here.
    SettingsFixture f(false);
    f.logIn();
    await(f.container.read(settingNotifierProvider)->logout());
    QCOMPARE(f.container.read(appStateProvider)->state(), AppState::loggedOut);
    QVERIFY(!f.store->entries().contains(u"dIDKey"_s));
    QVERIFY(!QFileInfo::exists(f.sessionPath));
}

void TestSettingsLogout::stateFromUser()
{
    UserData user = SettingsFixture::sampleUser();
    user.prohibitOrder = true;
    // The fields, in order: email, customer name, customer number, prohibitOrder.
    QCOMPARE(SettingsNotifier::stateFromUser(user),
             (SettingsNotifierState{u"anna@example.com"_s, u"Example Gases Ltd"_s, u"100200"_s, true}));
    user.customerName.reset();
    QCOMPARE(SettingsNotifier::stateFromUser(user).costumerName, std::optional<QString>());
    // No user gives a default-constructed state.
    QCOMPARE(SettingsNotifier::stateFromUser(std::nullopt), SettingsNotifierState{});
}

void TestSettingsLogout::prohibitOrderSwitch()
{
    SettingsFixture f;
    f.logIn();
    auto settings = f.container.read(settingNotifierProvider);
    auto users = f.container.read(userDataNotifierProvider);

    // Without a settings state only the user's flag changes.
    settings->setProhibitOrder(true);
    // Without a settings state, the call leaves the state empty and changes only the user's flag.
    QVERIFY(!settings->state());
    // QTRY because the user's flag may change after the call returns.
    QTRY_VERIFY(users->state()->prohibitOrder);

    settings->setState(SettingsNotifier::stateFromUser(users->state()));
    QVERIFY(settings->state()->prohibitOrder);
    settings->setProhibitOrder(false);
    // With a state present, both the state and the user follow the switch.
    QCOMPARE(settings->state()->prohibitOrder, false);
    QTRY_VERIFY(!users->state()->prohibitOrder);
    QCOMPARE(settings->state()->email, u"anna@example.com"_s);
}

void TestSettingsLogout::demoModeIsSavedOnlyWithTheNextShipToChoice_data()
{
    QTest::addColumn<bool>("shipToChoice");
    QTest::newRow("restart without a ship-to choice: off again") << false;
    QTest::newRow("ship-to choice before the restart: still on") << true;
}

void TestSettingsLogout::demoModeIsSavedOnlyWithTheNextShipToChoice()
{
    QFETCH(bool, shipToChoice);
    TempAppFolder app;
    const auto store = std::make_shared<MemorySecureStore>();
    store->setEntry(LoginRepository::didKey, u"did-123"_s);
    // The session file is written directly, so the first run starts from it as a stored login.
    QVERIFY(app.write(LoginRepository::sessionFileName, SettingsFixture::sampleUser().toJsonText()));

    {
        // The block ends this run, and with it its container, before the restart reads the same
        // store and folder.
        ProgramRun run(store);
        QVERIFY(run.start());
        auto settings = run.container.read(settingNotifierProvider);
        settings->setState(SettingsNotifier::stateFromUser(run.user()));
        settings->setProhibitOrder(true);
        QVERIFY(settings->state()->prohibitOrder);
        QVERIFY(run.user()->prohibitOrder);
        QCoreApplication::processEvents();
        // Even after events have run, the file still holds false: the flag change alone is not
        // written.
        QCOMPARE(UserData::fromJsonText(app.read(LoginRepository::sessionFileName))->prohibitOrder, false);

        if (shipToChoice) {
            // An empty optional means success; a failure comes back as a message, as checked
            // later.
            QCOMPARE(await(settings->applyShipToFilter({u"5002"_s})), std::optional<QString>());
            const auto saved = UserData::fromJsonText(app.read(LoginRepository::sessionFileName));
            QVERIFY(saved->prohibitOrder);
            QCOMPARE(saved->selectedShipToParties, std::optional(QStringList{u"5002"_s}));
        }
    }

    ProgramRun restarted(store);
    QVERIFY(restarted.start());
    // The flag survives only when a ship-to choice has saved the file in between.
    QCOMPARE(restarted.user()->prohibitOrder, shipToChoice);
    QCOMPARE(SettingsNotifier::stateFromUser(restarted.user()).prohibitOrder, shipToChoice);
}

void TestSettingsLogout::applyShipToFilterSavesThenAnnounces()
{
    SettingsFixture f;
    f.logIn();
    auto settings = f.container.read(settingNotifierProvider);
    QSignalSpy applied(settings.get(), &SettingsNotifier::shipToFilterApplied);

    // The list is saved in the order passed, not sorted.
    QCOMPARE(await(settings->applyShipToFilter({u"5003"_s, u"5001"_s})), std::optional<QString>());
    // Announced once per call.
    QCOMPARE(applied.size(), 1);
    const auto user = f.container.read(userDataNotifierProvider)->state();
    QCOMPARE(user->selectedShipToParties, std::optional(QStringList{u"5003"_s, u"5001"_s}));
    // Saved in the session file.
    QFile file(f.sessionPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto saved = UserData::fromJsonText(file.readAll());
    QVERIFY(saved);
    QCOMPARE(saved->selectedShipToParties, std::optional(QStringList{u"5003"_s, u"5001"_s}));

    // When it cannot be saved the user hears of it, and the lists still follow the
    // selection that holds in memory. The session file's folder is a plain file here.
    QFile blocker(f.dir.filePath(u"blocker"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // blocker is a plain file, so nothing can be written inside it. The fixture's lambda picks up
    // this new path on the next save.
    f.sessionPath = blocker.fileName() + u"/userData.json"_s;
    QList<QString> notifications;
    QObject context;
    auto subscription =
        f.container.read(userNotificationsHandlerProvider)
            ->userNotificationStream()
            .subscribe(&context, [&](const UserNotification &n) { notifications.append(n.message); });
    // The failure returns a message, yet the filter is still announced and held in memory.
    QVERIFY(await(settings->applyShipToFilter({u"5002"_s})).has_value());
    QCOMPARE(applied.size(), 2);
    QCOMPARE(f.container.read(userDataNotifierProvider)->state()->selectedShipToParties,
             std::optional(QStringList{u"5002"_s}));
    QTRY_COMPARE(notifications, QList<QString>{S::api_error_unknown()});
}

void TestSettingsLogout::stateRecord()
{
    // A missing customer name is printed as null.
    const SettingsNotifierState state{u"e"_s, std::nullopt, u"1"_s, false};
    QCOMPARE(
        state.toString(),
        u"SettingsNotifierState(email: e, costumerName: null, costumerNumber: 1, prohibitOrder: false)"_s);
    // Only the second argument, the customer name, is checked here; the first is left empty.
    QCOMPARE(state.copyWith(std::nullopt, std::optional<QString>(u"N"_s)).costumerName,
             std::optional(u"N"_s));
    // A copy hashes the same as the original.
    QCOMPARE(qHash(state), qHash(SettingsNotifierState(state)));
}

KESTRIO_TEST_MAIN(TestSettingsLogout)
#include "tst_settings_logout.moc"
