// The deliveries pipeline after the answer body has arrived: decoding (the
// backend client's reader and records), mapping, sorting, joining with the
// documents and the three groupings the views read, against
// QJsonDocument::fromJson alone on the same body.

#include "delivery_data_generator.h"

#include "api/apis/delivery_keys.h"
#include "ostrel_api/serializers.h"
#include "platform/json/json_reader.h"
#include "repo/model/product_documentation.h"
#include "repo/repo/product_lists.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace kestrio;
using namespace kestrio::bench;

namespace {

const QByteArray &bodyOf(int count)
{
    static QHash<int, QByteArray> bodies;
    auto it = bodies.find(count);
    if (it == bodies.end())
        it = bodies.insert(count, DeliveryDataGenerator::body(count));
    return it.value();
}

// As the live strategy decodes the deliveries answer, with its mapping.
QList<DeliveryElement> decode(const QByteArray &body)
{
    using namespace ostrel_api;
    const JsonParseResult parsed = JsonReader::parse(body);
    auto decoded = standardSerializers().deserialize<OEOrderPortletBarcodesMobPost200Response>(*parsed.value);
    QList<DeliveryElement> elements;
    const auto container = decoded.value()->container.value_or(
        QList<OEOrderPortletBarcodesMobPost200ResponseContainerInner>());
    elements.reserve(container.size());
    for (const auto &d : container) {
        if (!(d->SHIPTO && d->ORDERNUMBER && d->MAT && d->DELNUMBER && d->DELDATE && d->CYLNUM))
            continue;
        elements.append(deliveryElementOf(*d));
    }
    return elements;
}

ProductDocumentationList documentsOf(int count)
{
    ProductDocumentationList list;
    for (const QelvoDocsDataWithIdentifier &item : DeliveryDataGenerator::documents(count))
        list.append(std::make_shared<const ProductDocumentation>(ProductDocumentation::fromDocsData(
            item.data, item.identifier.materialNumber, item.identifier.sgUnique, 0)));
    return list;
}

bool stocked(const FullProduct &product)
{
    return product.direction() == true;
}

void setItems(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bodyOf(int(state.range(0))).size());
}

void BM_QJsonDocumentFromJson(benchmark::State &state)
{
    const QByteArray &body = bodyOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    setItems(state);
}

void BM_Decode(benchmark::State &state)
{
    const QByteArray &body = bodyOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(body));
    setItems(state);
}

void BM_MapAndSort(benchmark::State &state)
{
    const QByteArray &body = bodyOf(int(state.range(0)));
    for (auto _ : state) {
        // As on a fetch: a freshly decoded list, handed over whole.
        state.PauseTiming();
        QList<DeliveryElement> elements = decode(body);
        state.ResumeTiming();
        RepoProductList products = ProductLists::fromDeliveries(std::move(elements));
        state.PauseTiming();
        products = RepoProductList();
        state.ResumeTiming();
    }
    setItems(state);
}

void BM_JoinWithDocuments(benchmark::State &state)
{
    const RepoProductList products = ProductLists::fromDeliveries(decode(bodyOf(int(state.range(0)))));
    const ProductDocumentationList documents = documentsOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ProductLists::join(products, documents));
    setItems(state);
}

void BM_GroupThreeWays(benchmark::State &state)
{
    const FullProductList full = ProductLists::join(ProductLists::fromDeliveries(decode(bodyOf(int(state.range(0))))),
                                                    documentsOf(int(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProductLists::groupByMaterialNumber(full, &stocked));
        benchmark::DoNotOptimize(ProductLists::groupByOrderNumber(full));
        benchmark::DoNotOptimize(ProductLists::groupByCustomerOrderNumber(full));
    }
    setItems(state);
}

// Everything after the body has arrived, as the repository runs it on a fetch.
void BM_WholePipeline(benchmark::State &state)
{
    const QByteArray &body = bodyOf(int(state.range(0)));
    const ProductDocumentationList documents = documentsOf(int(state.range(0)));
    for (auto _ : state) {
        RepoProductList products = ProductLists::fromDeliveries(decode(body));
        benchmark::DoNotOptimize(ProductLists::documentationRequests(products));
        const FullProductList full = ProductLists::join(products, documents);
        benchmark::DoNotOptimize(ProductLists::groupByMaterialNumber(full, &stocked));
        benchmark::DoNotOptimize(ProductLists::groupByOrderNumber(full));
        benchmark::DoNotOptimize(ProductLists::groupByCustomerOrderNumber(full));
    }
    setItems(state);
}

// What the repository holds for n deliveries once the answer's temporaries
// are gone: the RepoProduct list and the joined FullProduct list.
void BM_MemoryOfProducts(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray &body = bodyOf(count);
    const ProductDocumentationList documents = documentsOf(count);
    double bytes = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        RepoProductList products = ProductLists::fromDeliveries(decode(body));
        FullProductList full = ProductLists::join(products, documents);
        const size_t after = mallinfo2().uordblks;
        bytes = double(after) - double(before);
        benchmark::DoNotOptimize(full);
    }
    state.counters["MB"] = bytes / (1024.0 * 1024.0);
    state.counters["bytes_per_item"] = bytes / count;
}

BENCHMARK(BM_QJsonDocumentFromJson)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapAndSort)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinWithDocuments)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupThreeWays)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePipeline)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryOfProducts)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
