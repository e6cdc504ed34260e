#include "api/provider/provider.h"

#include "common/user_data_notifier.h"
#include "login/repository/login_repository.h"
#include "platform/state/provider_ref.h"

// The facade needs the signed-in user and the log-in repository, and the log-in needs
// the facade's notifier: the two meet here, so neither folder includes the other's
// providers.
namespace kestrio {

namespace {

std::optional<ApiUserData> apiUserDataOf(const std::shared_ptr<UserDataNotifier> &notifier)
{
    const std::optional<UserData> &user = notifier->state();
    if (!user || !user->organisation || !user->organisation->name)
        return std::nullopt;
    return ApiUserData{user->customerNumber, *user->organisation->name};
}

} // namespace

const Provider<std::shared_ptr<Api>> apiProvider(QStringLiteral("apiProvider"), [](ProviderRef &ref) {
    const std::optional<ApiUserData> userData = ref.watch(userDataNotifierProvider.select(&apiUserDataOf));
    std::shared_ptr<LoginRepository> loginRepository = ref.read(loginRepositoryProvider);
    // The notifier object, not its state: a switch of mode rebuilds nothing.
    ref.watch(apiNotifierProvider.select(
        [](const std::shared_ptr<ApiNotifier> &notifier) { return notifier.get(); }));
    return std::make_shared<Api>(ref.read(apiNotifierProvider), userData, std::move(loginRepository));
});

} // namespace kestrio
