// The order history at 50,000 delivered items: a repository emission to the
// final state, and a search keystroke or a sort from the call to the list
// model holding its new rows, each against the 16.7 ms of one frame.
#include "delivery_data_generator.h"

#include "common/user_data_notifier.h"
#include "order_history/notifier/order_history_notifier.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "repo/model/product_documentation.h"
#include "repo/repositories/product_lists.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace kestrio;
using namespace kestrio::bench;

namespace {

constexpr int kItems = 50000;
constexpr double kFrameSeconds = 1.0 / 60.0;

const FullProductGroups &groups()
{
    static const FullProductGroups grouped = [] {
        ProductDocumentationList documents;
        for (const QelvoDocsDataWithIdentifier &item : DeliveryDataGenerator::documents(kItems))
            documents.append(std::make_shared<const ProductDocumentation>(ProductDocumentation::fromDocsData(
                item.data, item.identifier.materialNumber, item.identifier.sgUnique, 0)));
        const FullProductList full = ProductLists::join(
            ProductLists::fromDeliveries(DeliveryDataGenerator::elements(kItems)), documents);
        return ProductLists::groupByCustomerOrderNumber(full);
    }();
    return grouped;
}

// The measured time per iteration as a share of one frame (a plain ratio).
void reportFrame(benchmark::State &state, qint64 nanoseconds)
{
    const double perIteration = double(nanoseconds) / 1e9 / double(state.iterations());
    state.counters["of_frame"] = perIteration / kFrameSeconds;
}

struct LoadedHistory {
    std::shared_ptr<RepoStream<FullProductGroups>> stream = std::make_shared<RepoStream<FullProductGroups>>();
    std::shared_ptr<UserDataNotifier> users = std::make_shared<UserDataNotifier>(nullptr);
    OrderHistoryNotifier notifier{stream, users};
    OrderHistoryRowsModel model;
    int published = 0;

    explicit LoadedHistory(QStringList shipTo = {})
    {
        QObject::connect(&notifier, &NotifierBase::changed, [this] { ++published; });
        UserData user;
        user.email = QStringLiteral("bench@example");
        user.customerNumber = QStringLiteral("1");
        user.selectedShipToParties = std::move(shipTo);
        users->setUserData(user);
        publish();
    }
    // An emission this large is built on a worker thread: the event loop
    // runs until the notifier took it.
    void publish(const FullProductGroups &emitted = groups())
    {
        const int before = published;
        stream->publish(emitted);
        while (published == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        show();
    }
    void show() { model.setState(notifier.state()); }
};

void BM_HistoryEmission(benchmark::State &state)
{
    LoadedHistory history;
    // An emission equal to the shown one publishes nothing: they alternate.
    const FullProductGroups fewer = groups().mid(1);
    bool all = true;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        all = !all;
        QElapsedTimer timer;
        timer.start();
        history.publish(all ? groups() : fewer);
        nanoseconds += timer.nsecsElapsed();
    }
    reportFrame(state, nanoseconds);
}

// Typing and deleting one character after "a": the keystroke filters from
// the full lists and sorts the result. shipTo:1 with 2 of the 40 ship-to
// parties selected, so that orders are cut down too.
void BM_HistorySearchKeystroke(benchmark::State &state)
{
    LoadedHistory history(state.range(0) != 0
                              ? QStringList{QStringLiteral("0040001"), QStringLiteral("0040007")}
                              : QStringList{});
    history.notifier.searchController().setText(QStringLiteral("a"));
    history.show();
    bool longer = false;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        longer = !longer;
        QElapsedTimer timer;
        timer.start();
        history.notifier.searchController().setText(longer ? QStringLiteral("ar") : QStringLiteral("a"));
        history.show();
        nanoseconds += timer.nsecsElapsed();
    }
    reportFrame(state, nanoseconds);
}

// Each sort from the other direction of the same key, so that every
// iteration really reorders the list.
void BM_HistorySort(benchmark::State &state)
{
    const auto sort = static_cast<OrderHistorySortType::Value>(state.range(0));
    const auto other = static_cast<OrderHistorySortType::Value>(state.range(0) ^ 1);
    LoadedHistory history;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        history.notifier.setSortType(other);
        history.show();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        history.notifier.setSortType(sort);
        history.show();
        nanoseconds += timer.nsecsElapsed();
    }
    reportFrame(state, nanoseconds);
}

BENCHMARK(BM_HistoryEmission)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistorySearchKeystroke)->ArgName("shipTo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistorySort)
    ->ArgName("sort")
    ->Arg(OrderHistorySortType::nameAsc)
    ->Arg(OrderHistorySortType::nameDesc)
    ->Arg(OrderHistorySortType::orderAsc)
    ->Arg(OrderHistorySortType::orderDesc)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
