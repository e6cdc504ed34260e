#include "common/user_data_notifier.h"

#include "login/repository/login_repository.h"
#include "platform/state/provider_ref.h"

// The current user is saved through the log-in's session store; the holder lives
// below the log-in, which sets it, so the two meet here.
namespace kestrio {

const Provider<std::shared_ptr<UserDataNotifier>>
    userDataNotifierProvider(QStringLiteral("userDataNotifierProvider"), [](ProviderRef &ref) {
        return std::make_shared<UserDataNotifier>(ref.read(loginRepositoryProvider));
    });

} // namespace kestrio
