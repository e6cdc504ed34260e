#pragma once

#include "links/service/link_service.h"
#include "platform/state/provider.h"

#include <memory>

namespace kestrio {

// The one link service of the run; reading it first starts loading the links.
extern const Provider<std::shared_ptr<LinkService>> linkServiceProvider;

} // namespace kestrio
