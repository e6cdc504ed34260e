#pragma once

#include "platform/state/notifier.h"
#include "scan/model/scanned_items.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace kestrio {

class ProductRepository;
class ScannedItemRepository;

// The scan history: none until the file has been read, then always a list,
// newest first. Only codes of cylinders in the customer's current stock enter
// it; every change is written to the file at once.
class ScannedItemsNotifier : public Notifier<std::optional<ScannedItems>> {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;

    ScannedItemsNotifier(std::shared_ptr<ScannedItemRepository> repository,
                         std::shared_ptr<ProductRepository> products, Now now = {},
                         QObject *parent = nullptr);

    // Reads the file: its history, the empty one when it is missing or cannot
    // be used; stays none when the application-support folder is unknown.
    QCoro::Task<> loadScannedItems();
    // Looks the code up among the stocked cylinders (also as a cylinder number
    // when couldBeCylinderNumber) and puts the found product's code in front.
    // None when the newest entry already has this code, or nothing was found.
    QCoro::Task<std::optional<ScannedItem>> addScannedItemForBarcodeIfNotLatest(QString code,
                                                                                bool couldBeCylinderNumber);
    QCoro::Task<> clearScannedItems();
    QCoro::Task<> saveScannedItems();

    [[nodiscard]] bool isLoaded() const { return m_loaded; }

Q_SIGNALS:
    void loadFinished();

private:
    // Changes that arrive before the file has been read wait for it, so the
    // read cannot overwrite them and they cannot overwrite the file unread.
    QCoro::Task<> waitUntilLoaded();
    void saveDetached();

    std::shared_ptr<ScannedItemRepository> m_repository;
    std::shared_ptr<ProductRepository> m_products;
    Now m_now;
    bool m_loaded = false;
    bool m_loading = false;
};

} // namespace kestrio
