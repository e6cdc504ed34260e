#pragma once

#include "api/facade/access_identifier_source.h"
#include "api/model/login_data.h"
#include "common/user/user_data.h"
#include "common/user_data_store.h"
#include "login/repository/is_logged_in_result.h"
#include "login/repository/login_outcome.h"
#include "login/repository/stored_user_result.h"
#include "platform/state/provider.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

class ApiNotifier;
class SecureStore;

// The session store: the access identifier in the protected storage and the
// logged-in user in the session file, written together at log-in and removed
// together at log-out. Before its first use of the protected storage in a run
// it checks that the storage can be read and, if not, clears it once.
class LoginRepository : public AccessIdentifierSource, public UserDataStore {
public:
    static inline const QString didKey = QStringLiteral("dIDKey");
    static inline const QString sessionFileName = QStringLiteral("userData.json");

    // Where the session file lives; none when the folder cannot be found.
    using SessionFileLocator = std::function<std::optional<QString>()>;

    // The default locator is the application-support folder.
    LoginRepository(std::shared_ptr<ApiNotifier> apiNotifier, std::shared_ptr<SecureStore> secureStorage,
                    SessionFileLocator sessionFile = {});

    // Never fails: storage errors become permanentError or "not logged in".
    QCoro::Task<IsLoggedInResult> isLoggedIn();
    // The stored identifier; none when absent or unreadable. Never fails.
    QCoro::Task<std::optional<QString>> getDID() override;
    // The stored user; a stored demoUser of none reads as false.
    QCoro::Task<StoredUserResult> getUserData();
    // Rewrites the session file whole. None on success, else why it failed.
    QCoro::Task<std::optional<QString>> saveUserData(UserData user) override;
    // A failed log-in call gives its error type. When the backend accepted the
    // log-in but the session cannot be stored, the identifier is removed again
    // and the result is `unknown`: a half-stored session would log the user
    // in at the next start without a usable file, or the other way round.
    QCoro::Task<LoginOutcome> login(QString customerNumber, QString email, QString password);
    // Removes the identifier and the session file (a missing file is fine).
    QCoro::Task<std::optional<QString>> logout();
    // Removes a session that cannot be used: the identifier, and the session
    // file, which is kept aside (renamed) so it can still be looked at.
    QCoro::Task<void> discardUnreadableSession();

    [[nodiscard]] bool storageVerified() const { return m_storageVerified; }
    [[nodiscard]] bool permanentError() const { return m_permanentError; }

    // The session record of a log-in answer, with an empty ship-to selection.
    [[nodiscard]] static UserData mapApiResponse(const LoginData &data, bool demoMode);

private:
    QCoro::Task<void> checkSecureStorage();

    std::shared_ptr<ApiNotifier> m_apiNotifier;
    std::shared_ptr<SecureStore> m_secureStorage;
    SessionFileLocator m_sessionFile;
    bool m_storageVerified = false;
    bool m_permanentError = false;
};

// One repository for the whole run, on the platform keychain.
extern const Provider<std::shared_ptr<LoginRepository>> loginRepositoryProvider;

} // namespace kestrio
