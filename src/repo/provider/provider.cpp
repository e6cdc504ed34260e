/*
 * Declares the providers that build the repository layer: a clock, the documents repository, and
 * the product repository, which takes the documents repository from its provider. Each repository
 * gets its timing's now function from a RepoClock built on the clock provider. Each repository's
 * dispose is registered to run when its provider is torn down.
 */
#include "repo/provider/provider.h"

#include "api/provider/provider.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "platform/state/provider_ref.h"
#include "platform/time/system_clock.h"
#include "repo/repositories/api_repository_api.h"

namespace kestrio {

namespace {

RepoClock repoClockOf(std::shared_ptr<Clock> clock)
{
    // The lambda owns the clock's shared pointer, keeping the clock alive, and returns the count
    // of monotonicNow's duration as a qint64.
    return [clock = std::move(clock)] { return qint64(clock->monotonicNow().count()); };
}

} // namespace

const Provider<std::shared_ptr<Clock>> repositoryClockProvider(QStringLiteral("repositoryClockProvider"),
                                                               [](ProviderRef &) {
                                                                   return SystemClock::instance();
                                                               });

const Provider<std::shared_ptr<DocumentsRepository>>
    documentsRepositoryProvider(QStringLiteral("documentsRepositoryProvider"), [](ProviderRef &ref) {
        auto api = std::make_shared<ApiRepositoryApi>(ref.watch(apiProvider));
        auto timing = RepositoryTiming::documents();
        // Only the clock of the default documents timing is replaced.
        timing.now = repoClockOf(ref.read(repositoryClockProvider));
        auto repository = std::make_shared<DocumentsRepository>(std::move(api), std::move(timing));
        // The callback captures the shared pointer, so the repository lives at least until dispose
        // has run.
        ref.onDispose([repository] { repository->dispose(); });
        return repository;
    });

const Provider<std::shared_ptr<ProductRepository>>
    productRepositoryProvider(QStringLiteral("productRepositoryProvider"), [](ProviderRef &ref) {
        auto api = std::make_shared<ApiRepositoryApi>(ref.watch(apiProvider));
        std::shared_ptr<DocumentsRepository> documents = ref.watch(documentsRepositoryProvider);
        std::shared_ptr<UserNotificationsHandler> notifications = ref.watch(userNotificationsHandlerProvider);
        auto timing = RepositoryTiming::products();
        timing.now = repoClockOf(ref.read(repositoryClockProvider));
        // The error callback captures the notifications handler and forwards each repository error
        // with its task type and error type.
        auto repository = std::make_shared<ProductRepository>(
            std::move(api), std::move(documents),
            [notifications](const QString &message, UserTaskType task, UserApiErrorType error) {
                notifications->addErrorWithTaskTypeAndErrorType(message, task, error);
            },
            std::move(timing));
        // Captures the user-data notifier read once here and asks for its state on every call; an
        // empty state counts as logged out.
        repository->setLoggedInCheck(
            [users = ref.read(userDataNotifierProvider)] { return users->state().has_value(); });
        ref.onDispose([repository] { repository->dispose(); });
        return repository;
    });

} // namespace kestrio
