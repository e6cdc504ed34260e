#pragma once

#include "platform/state/provider.h"
#include "scan/notifier/scanned_items_notifier.h"
#include "scan/repository/scanned_item_repository.h"

#include <memory>

namespace kestrio {

extern const Provider<std::shared_ptr<ScannedItemRepository>> scannedItemRepositoryProvider;

// Made anew, and the file read again, whenever the product repository is
// replaced (log-in, log-out), so the history survives both.
extern const Provider<std::shared_ptr<ScannedItemsNotifier>> scannedItemsNotifierProvider;

} // namespace kestrio
