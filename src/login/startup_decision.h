#pragma once

#include "common/app_state.h"
#include "common/app_state_switch.h"

#include <QCoroTask>

#include <memory>

namespace kestrio {

class ApiNotifier;
class LoginRepository;
class ProviderRef;
class UserDataNotifier;

// Moves the application out of `loading` from the stored session: a stored
// identifier with a readable session file makes that user the current one
// (and turns demonstration mode on for a demonstration user) before the
// answer is loggedIn; a storage beyond repair gives storageError; anything
// else loggedOut.
class StartupDecision {
public:
    StartupDecision(std::shared_ptr<ApiNotifier> apiNotifier,
                    std::shared_ptr<LoginRepository> loginRepository,
                    std::shared_ptr<UserDataNotifier> userDataNotifier);

    // Never fails. A session file that cannot be read leaves no half session
    // behind: the file is kept aside, the identifier removed, and the answer
    // is loggedOut.
    QCoro::Task<AppState> run();

    // The decision for the application's state holder, with its collaborators
    // read (not watched) from the providers.
    [[nodiscard]] static AppStateDecision fromProviders(ProviderRef &ref);

private:
    std::shared_ptr<ApiNotifier> m_apiNotifier;
    std::shared_ptr<LoginRepository> m_loginRepository;
    std::shared_ptr<UserDataNotifier> m_userDataNotifier;
};

} // namespace kestrio
