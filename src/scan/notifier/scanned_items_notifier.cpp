/*
 * Keeps the scan history as a notifier state that stays none until the repository's read has
 * finished, and after that holds a list with the newest entry first. loadScannedItems does the
 * read. The other public calls first go through waitUntilLoaded, which returns at once, starts the
 * read itself, or waits for the loadFinished signal of a read already running. Adding and clearing
 * change the state first and then start a detached save of the whole history. The flags m_loading
 * and m_loaded are shared by these calls, and a QPointer checks after each suspension that the
 * notifier still exists.
 */
#include "scan/notifier/scanned_items_notifier.h"

#include "platform/async/start_detached.h"
#include "repo/repositories/product_repository.h"
#include "scan/repository/scanned_item_repository.h"

#include <QCoroSignal>
#include <QPointer>

namespace kestrio {

ScannedItemsNotifier::ScannedItemsNotifier(std::shared_ptr<ScannedItemRepository> repository,
                                           std::shared_ptr<ProductRepository> products, Now now,
                                           QObject *parent)
    : Notifier<std::optional<ScannedItems>>(std::nullopt, parent)
    , m_repository(std::move(repository))
    , m_products(std::move(products))
    , m_now(std::move(now))
{
    // Without a clock from the caller, the entry time is the system's current local time.
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTime(); };
}

QCoro::Task<> ScannedItemsNotifier::loadScannedItems()
{
    // A call made while a read is running waits for that read and does not start a second one.
    if (m_loading)
        co_return co_await waitUntilLoaded();
    m_loading = true;
    QPointer<ScannedItemsNotifier> self(this);
    // The local copy of the shared pointer keeps the repository alive while the coroutine is
    // suspended, even if the notifier is destroyed meanwhile.
    const std::shared_ptr<ScannedItemRepository> repository = m_repository;
    const ScannedItemRepository::ReadResult result = co_await repository->getScannedItems();
    // If the notifier is gone, nothing is touched, not even m_loaded.
    if (!self)
        co_return;
    // With the folder missing the state stays none, but the notifier still counts as loaded, so
    // the callers that were waiting go on against a none state.
    if (!result.folderMissing)
        setState(result.items.value_or(ScannedItems::empty()));
    m_loaded = true;
    Q_EMIT loadFinished();
}

QCoro::Task<> ScannedItemsNotifier::waitUntilLoaded()
{
    if (m_loaded)
        co_return;
    // If no read has started yet, the waiting caller starts it and awaits it directly.
    if (!m_loading) {
        co_await loadScannedItems();
        co_return;
    }
    co_await qCoro(this, &ScannedItemsNotifier::loadFinished);
}

QCoro::Task<std::optional<ScannedItem>>
ScannedItemsNotifier::addScannedItemForBarcodeIfNotLatest(QString code, bool couldBeCylinderNumber)
{
    QPointer<ScannedItemsNotifier> self(this);
    co_await waitUntilLoaded();
    if (!self || isDisposed())
        co_return std::nullopt;
    // The comparison uses the code as given, not the stored code. A newest entry "ABC" followed by
    // another "ABC" adds nothing and skips the look-up.
    if (state() && !state()->scannedItems.isEmpty() && state()->scannedItems.first().barcode == code)
        co_return std::nullopt;

    const std::shared_ptr<ProductRepository> products = m_products;
    const ProductLookupResult found = co_await products->getStockedByBarcode(code, couldBeCylinderNumber);
    if (!self || isDisposed() || found.isError() || !found.value)
        co_return std::nullopt;
    const FullProduct &product = *found.value;
    // The product's barcode is preferred and the cylinder number is the fallback. For example, a
    // typed cylinder number of a product whose barcode is "X9" is stored as "X9".
    const QString stored = product.barCode() ? *product.barCode() : product.cylinderNumber();
    if (stored.isEmpty())
        co_return std::nullopt;

    ScannedItem entry{stored, couldBeCylinderNumber, m_now(), product.materialName().value_or(QString())};
    // The state as it is now: entries added or cleared during the look-up count.
    ScannedItems history;
    history.scannedItems.append(entry);
    if (state()) {
        for (const ScannedItem &older : state()->scannedItems) {
            // Older entries under either the given code or the stored code are dropped, so the
            // product appears only once, at the front.
            if (older.barcode != code && older.barcode != stored)
                history.scannedItems.append(older);
        }
    }
    // The state is set before the save starts, because saveScannedItems reads the state it writes.
    setState(std::move(history));
    saveDetached();
    co_return entry;
}

QCoro::Task<> ScannedItemsNotifier::clearScannedItems()
{
    QPointer<ScannedItemsNotifier> self(this);
    co_await waitUntilLoaded();
    if (!self || isDisposed())
        co_return;
    setState(ScannedItems::empty());
    saveDetached();
}

QCoro::Task<> ScannedItemsNotifier::saveScannedItems()
{
    // Each save writes the whole history of its moment; the repository writes
    // them one after another, so the last change is the one on disk.
    const ScannedItems items = state().value_or(ScannedItems::empty());
    const std::shared_ptr<ScannedItemRepository> repository = m_repository;
    co_await repository->saveScannedItems(items);
}

void ScannedItemsNotifier::saveDetached()
{
    // The save runs without being awaited; the text names the task for startDetached.
    startDetached(saveScannedItems(), QStringLiteral("Saving the scan history"));
}

} // namespace kestrio
