/*
 * Provides the two objects behind the scan history: a repository for its file, and a notifier
 * built from that repository and the product repository, which starts reading the file as soon as
 * it is made.
 */
#include "scan/provider/scan_provider.h"

#include "platform/async/start_detached.h"
#include "platform/state/provider_ref.h"
#include "repo/provider/provider.h"

namespace kestrio {

const Provider<std::shared_ptr<ScannedItemRepository>>
    scannedItemRepositoryProvider(QStringLiteral("scannedItemRepositoryProvider"),
                                  [](ProviderRef &) { return std::make_shared<ScannedItemRepository>(); });

const Provider<std::shared_ptr<ScannedItemsNotifier>>
    scannedItemsNotifierProvider(QStringLiteral("scannedItemsNotifierProvider"), [](ProviderRef &ref) {
        auto notifier = std::make_shared<ScannedItemsNotifier>(ref.read(scannedItemRepositoryProvider),
                                                               ref.watch(productRepositoryProvider));
        // The load is started without being awaited, so the notifier is handed out before its
        // history has been read.
        startDetached(notifier->loadScannedItems(), QStringLiteral("Reading the scan history"));
        return notifier;
    });

} // namespace kestrio
