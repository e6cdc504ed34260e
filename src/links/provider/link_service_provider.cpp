#include "links/provider/link_service_provider.h"

#include "common/user_data_notifier.h"
#include "platform/state/provider_ref.h"

namespace kestrio {

const Provider<std::shared_ptr<LinkService>>
    linkServiceProvider(QStringLiteral("linkServiceProvider"), [](ProviderRef &ref) {
        // Read, not watched: the service lives through log-in and log-out and asks for
        // the organisation at every open.
        const std::weak_ptr<UserDataNotifier> users = ref.read(userDataNotifierProvider);
        return LinkService::create([users]() -> std::optional<QString> {
            const std::shared_ptr<UserDataNotifier> notifier = users.lock();
            return notifier ? notifier->getVkOrg() : std::nullopt;
        });
    });

} // namespace kestrio
