// A cylinder status change on a list of 50,000 deliveries: from the backend's
// answer to the three grouped streams holding their new groups.

#include "delivery_data_generator.h"

#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace kestrio;
using namespace kestrio::bench;

namespace {

// Answers at once, as if the backend had replied.
class InstantApi : public RepositoryApi {
public:
    explicit InstantApi(QList<DeliveryElement> elements)
        : m_elements(std::move(elements))
    {
    }

    QCoro::Task<DeliveryResult> deliveries() override
    {
        co_return DeliveryResult::ok(DeliveryData{m_elements});
    }
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString, int filling, int inUse, QString) override
    {
        co_return BarcodeStatusResult::ok(
            BarcodeStatusData{QString::number(filling), QString::number(inUse)});
    }
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString, QString) override
    {
        co_return QelvoDocsResult::failure(ApiErrorType::notFound);
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QList<QelvoDocsIdentifier>) override
    {
        co_return QelvoDocsBatchResult::ok({});
    }

private:
    QList<DeliveryElement> m_elements;
};

void BM_StatusChange(benchmark::State &state)
{
    const int count = int(state.range(0));
    QList<DeliveryElement> elements = DeliveryDataGenerator::elements(count);
    // A normal product (special gases would also look their documents up).
    QString cylinder;
    for (const DeliveryElement &e : elements) {
        if (!e.SG_UNIQUE && e.barCode) {
            cylinder = e.cylinderNumber;
            break;
        }
    }
    auto api = std::make_shared<InstantApi>(std::move(elements));
    auto documents = std::make_shared<DocumentsRepository>(api);
    ProductRepository repository(api, documents, {});
    const auto byMaterial = repository.getAllProductsGroupedByMaterialNumberStream(
        [](const FullProduct &p) { return p.direction() == true; });
    const auto byOrder = repository.getAllProductsGroupedByOrderNumberStream();
    const auto byCustomerOrder = repository.getAllProductsGroupedByCustomerOrderNumberStream();
    QCoreApplication::processEvents();
    if (!byMaterial->value() || repository.fullProducts().size() != count) {
        state.SkipWithError("the repository did not load");
        return;
    }

    bool empty = false;
    for (auto _ : state) {
        empty = !empty;
        // The fake answers without suspending, so the whole change, the
        // rejoin and the regrouping of the three streams run inside this call.
        auto task =
            repository.setCylinderBottleStatus(cylinder, empty ? BottleStatus::empty : BottleStatus::full);
        benchmark::DoNotOptimize(task);
    }
    if (byMaterial->value()->isEmpty() || byOrder->value()->isEmpty() || byCustomerOrder->value()->isEmpty())
        state.SkipWithError("no groups");
}

BENCHMARK(BM_StatusChange)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
