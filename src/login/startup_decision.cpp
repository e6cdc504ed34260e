/*
 * Chooses the state the application starts in from the stored session. It awaits
 * LoginRepository::isLoggedIn and, for a logged-in session, loads the session file into the
 * user-data notifier. fromProviders wraps one shared instance in a callable that runs this choice
 * each time it is called.
 */
#include "login/startup_decision.h"

#include "api/notifier/api_notifier.h"
#include "api/provider/provider.h"
#include "common/user_data_notifier.h"
#include "login/repository/login_repository.h"
#include "platform/state/provider_ref.h"

#include <QDebug>

namespace kestrio {

StartupDecision::StartupDecision(std::shared_ptr<ApiNotifier> apiNotifier,
                                 std::shared_ptr<LoginRepository> loginRepository,
                                 std::shared_ptr<UserDataNotifier> userDataNotifier)
    : m_apiNotifier(std::move(apiNotifier))
    , m_loginRepository(std::move(loginRepository))
    , m_userDataNotifier(std::move(userDataNotifier))
{
}

QCoro::Task<AppState> StartupDecision::run()
{
    // Copies: the collaborators stay alive across the awaits whatever
    // happens to this object.
    const std::shared_ptr<ApiNotifier> apiNotifier = m_apiNotifier;
    const std::shared_ptr<LoginRepository> repository = m_loginRepository;
    const std::shared_ptr<UserDataNotifier> userDataNotifier = m_userDataNotifier;

    // isLoggedIn runs the repository's storage check before anything else happens here.
    const IsLoggedInResult session = co_await repository->isLoggedIn();
    if (session.loggedIn) {
        const StoredUserResult stored = co_await repository->getUserData();
        // loggedIn only means that the identifier and the file exist; the file's contents can
        // still fail to parse here.
        if (!stored.ok()) {
            qWarning() << "Stored session cannot be used, logging out:" << stored.error;
            co_await repository->discardUnreadableSession();
            co_return AppState::loggedOut;
        }
        // The user (and demonstration mode) must be in place before the main
        // tabs are first built.
        userDataNotifier->setUserData(stored.userData);
        // getUserData already turns a demoUser of none into false, so value_or only guards the
        // type.
        if (stored.userData->demoUser.value_or(false))
            apiNotifier->enableDemoMode();
        co_return AppState::loggedIn;
    }
    // This is checked only when the session is not logged in.
    if (session.permanentError)
        co_return AppState::storageError;
    co_return AppState::loggedOut;
}

AppStateDecision StartupDecision::fromProviders(ProviderRef &ref)
{
    auto decision = std::make_shared<StartupDecision>(
        ref.read(apiNotifierProvider), ref.read(loginRepositoryProvider), ref.read(userDataNotifierProvider));
    // The lambda shares ownership of decision, so the instance outlives this call.
    return [decision]() { return decision->run(); };
}

} // namespace kestrio
