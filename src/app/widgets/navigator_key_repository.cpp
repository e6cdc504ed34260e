/*
 * Hands out one shared navigator key per tab position, made on first request and kept for the
 * repository's life.
 */
#include "app/widgets/navigator_key_repository.h"

namespace kestrio {

std::shared_ptr<NavigatorKey> NavigatorKeyRepository::getNavigatorKey(int position)
{
    // operator[] inserts an empty pointer for a new position, which the next lines fill.
    std::shared_ptr<NavigatorKey> &key = m_keys[position];
    if (!key)
        key = std::make_shared<NavigatorKey>();
    return key;
}

const Provider<std::shared_ptr<NavigatorKeyRepository>>
    navigatorKeyProvider(QStringLiteral("navigatorKeyProvider"),
                         [](ProviderRef &) { return std::make_shared<NavigatorKeyRepository>(); });

} // namespace kestrio
