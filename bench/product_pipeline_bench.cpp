// The deliveries pipeline after the answer body has arrived: reading the
// answer into delivery elements, mapping, sorting, joining with the
// documents and the three groupings the views read, against
// QJsonDocument::fromJson alone on the same body.

#include "delivery_data_generator.h"

#include "api/strategies/live/deliveries_answer_reader.h"
#include "platform/memory/release_free_memory.h"
#include "repo/model/product_documentation.h"
#include "repo/repositories/product_lists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

// As the live strategy reads the deliveries answer.
DeliveryElements decode(const QByteArray &body)
{
    return *DeliveriesAnswerReader::read(body).elements;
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
    state.SetComplexityN(state.range(0));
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
        DeliveryElements elements = decode(body);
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
    const FullProductList full = ProductLists::join(
        ProductLists::fromDeliveries(decode(bodyOf(int(state.range(0))))), documentsOf(int(state.range(0))));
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
    // Each iteration also times QJsonDocument::fromJson on the same body
    // (outside the measured time), so that the ratio pairs runs that met the
    // same load.
    qint64 pipeline = 0;
    qint64 fromJson = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RepoProductList products = ProductLists::fromDeliveries(decode(body));
        benchmark::DoNotOptimize(ProductLists::documentationRequests(products));
        const FullProductList full = ProductLists::join(products, documents);
        benchmark::DoNotOptimize(ProductLists::groupByMaterialNumber(full, &stocked));
        benchmark::DoNotOptimize(ProductLists::groupByOrderNumber(full));
        benchmark::DoNotOptimize(ProductLists::groupByCustomerOrderNumber(full));
        pipeline += timer.nsecsElapsed();
        state.PauseTiming();
        timer.restart();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
        fromJson += timer.nsecsElapsed();
        state.ResumeTiming();
    }
    setItems(state);
    state.counters["fromjson_ratio"] = fromJson > 0 ? double(pipeline) / double(fromJson) : 0;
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

// 10,000 to 100,000 items; Google Benchmark fits each step's growth
// (the "_BigO" and "_RMS" rows).
void sizes(benchmark::internal::Benchmark *b)
{
    for (const int n : {10000, 20000, 50000, 100000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oAuto);
}

BENCHMARK(BM_QJsonDocumentFromJson)->Apply(sizes);
BENCHMARK(BM_Decode)->Apply(sizes);
BENCHMARK(BM_MapAndSort)->Apply(sizes);
BENCHMARK(BM_JoinWithDocuments)->Apply(sizes);
BENCHMARK(BM_GroupThreeWays)->Apply(sizes);
BENCHMARK(BM_WholePipeline)->Apply(sizes);
BENCHMARK(BM_MemoryOfProducts)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As the program starts.
    returnFreeMemoryEarly();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
