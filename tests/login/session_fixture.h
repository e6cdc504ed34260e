/*
 * Builds the surroundings a login repository needs in tests. A fake backend is started and given
 * default answers, and a live strategy is pointed at its loopback address. A demonstration
 * strategy recognises two fixed logins with no delay. The fixture also provides an in-memory
 * protected store and a temporary folder for the session file. The repository learns the session
 * path through a callback that checks folderAvailable at each call. Helpers inspect or write that
 * file, list copies kept beside it, and read the stored value under the repository's didKey.
 */
#pragma once

#include "api/notifier/api_notifier.h"
#include "api/strategies/demo/demo_strategy.h"
#include "api/strategies/live/live_strategy.h"
#include "login/repository/login_repository.h"
#include "platform/storage/memory_secure_store.h"
#include "support/fake_backend.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

// The session store's surroundings for tests: a fake backend behind the live
// strategy, a demonstration strategy answering at once, a protected storage
// in memory and a session folder of its own.
struct SessionFixture {
    // Two demonstration logins shared with the login notifier. The tests expect that logins with
    // these never reach the backend.
    static inline const QString demoEmail = QStringLiteral("demo@ostrel.example");
    static inline const QString demoCustomerNumber = QStringLiteral("9000000001");
    static inline const QString demoPassword = QStringLiteral("demo-password");
    static inline const QString demo2Email = QStringLiteral("demo2@ostrel.example");
    static inline const QString demo2CustomerNumber = QStringLiteral("9000000002");
    static inline const QString demo2Password = QStringLiteral("demo2-password");

    QTemporaryDir folder;
    FakeBackend backend;
    std::shared_ptr<kestrio::MemorySecureStore> store = std::make_shared<kestrio::MemorySecureStore>();
    std::shared_ptr<kestrio::ApiNotifier> apiNotifier;
    // None makes the session folder unavailable.
    bool folderAvailable = true;
    std::shared_ptr<kestrio::LoginRepository> repository;

    SessionFixture()
    {
        // The backend is started before its base URL is read, so the URL names the running server.
        backend.start();
        backend.useDefaultAnswers();
        const QUrl base = backend.baseUrl();
        apiNotifier = std::make_shared<kestrio::ApiNotifier>(
            [base] {
                kestrio::LiveStrategy::Options options;
                options.backendBaseUrl = base;
                // Loopback HTTP is allowed so the live strategy accepts the fake backend's plain
                // local address.
                options.allowLoopbackHttp = true;
                options.connectTimeout = std::chrono::seconds(5);
                options.receiveTimeout = std::chrono::seconds(5);
                return std::make_shared<kestrio::LiveStrategy>(options);
            },
            [] {
                // A zero delay makes demonstration logins finish at once.
                return std::make_shared<kestrio::DemoStrategy>(
                    kestrio::DemoStrategy::DemoLogin{demoEmail, demoCustomerNumber},
                    kestrio::DemoStrategy::DemoLogin{demo2Email, demo2CustomerNumber},
                    std::chrono::milliseconds(0));
            });
        // The path callback captures this, so the fixture must not be copied or moved while the
        // repository can still call it.
        repository = std::make_shared<kestrio::LoginRepository>(apiNotifier, store,
                                                                [this]() -> std::optional<QString> {
                                                                    if (!folderAvailable)
                                                                        return std::nullopt;
                                                                    return sessionPath();
                                                                });
    }

    // Every helper goes through this single path inside the temporary folder.
    [[nodiscard]] QString sessionPath() const { return folder.filePath(QStringLiteral("userData.json")); }
    [[nodiscard]] bool sessionExists() const { return QFile::exists(sessionPath()); }
    // Returns an empty array when the file is missing or cannot be opened.
    [[nodiscard]] QByteArray sessionText() const
    {
        QFile file(sessionPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }
    void writeSession(const QByteArray &text) const
    {
        QFile file(sessionPath());
        // If the open fails, QVERIFY returns from this helper only, and the calling test carries
        // on.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Files kept aside next to the session file.
    [[nodiscard]] QStringList keptAside() const
    {
        // Lists files named userData.json followed by a dot and any suffix, such as a copy set
        // aside.
        return QDir(folder.path()).entryList({QStringLiteral("userData.json.*")}, QDir::Files);
    }
    [[nodiscard]] std::optional<QString> storedDid() const
    {
        // Looks up the repository's didKey directly in the in-memory entries, returning nullopt
        // when it is absent.
        const auto found = store->entries().constFind(kestrio::LoginRepository::didKey);
        return found == store->entries().cend() ? std::nullopt : std::optional<QString>(*found);
    }

    static QByteArray userJson(const QString &demoUser = QStringLiteral("false"))
    {
        QByteArray text =
            R"({"email":"anna@example.com","customerNumber":"4711","customerName":"Test customer",)"
            R"("organisation":{"name":"0001","shipToParties":[]},"roles":[{"name":"EOrderCustomer"}],)"
            R"("prohibitOrder":false,)";
        // An empty string leaves demoUser out entirely. Other text is inserted as raw JSON, so the
        // default gives "demoUser":false, before the closing selectedShipToParties member.
        if (!demoUser.isEmpty())
            text += R"("demoUser":)" + demoUser.toLatin1() + ',';
        return text + R"("selectedShipToParties":[]})";
    }
};
