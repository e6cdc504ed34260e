#pragma once

#include "app/widgets/navigator_key.h"
#include "platform/state/provider.h"

#include <map>
#include <memory>

namespace kestrio {

// One navigator key per tab position for the whole run.
class NavigatorKeyRepository {
public:
    // The key stored for the position; made and stored on first use.
    std::shared_ptr<NavigatorKey> getNavigatorKey(int position);

private:
    std::map<int, std::shared_ptr<NavigatorKey>> m_keys;
};

extern const Provider<std::shared_ptr<NavigatorKeyRepository>> navigatorKeyProvider;

} // namespace kestrio
