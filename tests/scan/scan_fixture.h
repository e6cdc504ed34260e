#pragma once

#include "repo/fake_repository_api.h"

#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"
#include "scan/repository/scanned_item_repository.h"

#include <QTest>

#include <memory>

namespace kestrio::test {

// A delivered cylinder of the sample material; no special gas, so no documents are waited for.
inline DeliveryElement cylinder(const QString &number, std::optional<QString> barcode, bool inStock = true,
                                const QString &name = QStringLiteral("Helium 4.6"))
{
    DeliveryElement e;
    e.materialNumber = QStringLiteral("102532101");
    e.materialName = name;
    e.shipTo = QStringLiteral("000010001");
    e.deliveryDate = QStringLiteral("20230101");
    e.cylinderNumber = number;
    e.orderNumber = u"O-" % number;
    e.deliverNoteNumber = QStringLiteral("80000001");
    e.barCode = std::move(barcode);
    e.direction = inStock;
    e.cylinderFillingStatus = QStringLiteral("1");
    e.cylinderInUseStatus = QStringLiteral("0");
    return e;
}

// A product repository on a fake backend whose deliveries the test hands in.
struct ScanRepoFixture {
    std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
    std::shared_ptr<DocumentsRepository> documents = std::make_shared<DocumentsRepository>(api);
    std::shared_ptr<ProductRepository> repo = std::make_shared<ProductRepository>(
        api, documents, [](const QString &, UserTaskType, UserApiErrorType) {});

    void load(QList<DeliveryElement> elements)
    {
        const auto stream = repo->allStream();
        QTRY_VERIFY(!api->deliveryCalls.isEmpty() && !api->deliveryCalls.last()->released());
        api->answerDeliveries(DeliveryResult::ok(DeliveryData{std::move(elements)}));
        QTRY_VERIFY(!repo->dataTooOld());
    }
};

// The history's file in a folder of the test's own.
inline std::shared_ptr<ScannedItemRepository> historyIn(const QString &folder)
{
    return std::make_shared<ScannedItemRepository>([folder] { return std::optional<QString>(folder); });
}

} // namespace kestrio::test
