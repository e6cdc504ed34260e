// The stock page's hot paths: a search keystroke, a ship-to filter change and
// a sort change, from the input to the item model holding its new rows; the
// memory of the page and the time from a repository emission to the painted
// page. Every item is stocked (direction set).

#include "delivery_data_generator.h"

#include "common/user_data_notifier.h"
#include "platform/state/provider_container.h"
#include "repo/repositories/product_lists.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "widgets/foundation/animation_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <memory>

using namespace kestrio;

namespace {

// One frame at 60 Hz, about 16.7 ms; reportFrame divides the mean iteration time by it, so 8 ms
// per iteration reports of_frame 0.48.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Builds the grouped stock once per count in a static map, so benchmarks with the same count share
// it and generation stays out of their timing; std::map never moves its nodes, so a returned
// reference stays valid as later counts are added.
const FullProductGroups &stockOf(int count)
{
    static std::map<int, FullProductGroups> cache;
    auto found = cache.find(count);
    if (found == cache.end()) {
        QList<DeliveryElement> elements = bench::DeliveryDataGenerator::elements(count);
        // With direction true on every delivery, the grouping predicate below, which reads an
        // unset direction as false, holds for every item.
        for (DeliveryElement &element : elements)
            element.direction = true;
        const FullProductList products =
            ProductLists::join(ProductLists::fromDeliveries(std::move(elements)), {});
        found = cache
                    .emplace(count, ProductLists::groupByMaterialNumber(
                                        products,
                                        [](const FullProduct &p) { return p.direction().value_or(false); }))
                    .first;
    }
    return found->second;
}

// The notifier with the two models the page shows, updated as the page does.
struct Stock {
    // Members are built in declaration order: users comes first, so notifier gets a live pointer,
    // and list and cards are destroyed before notifier.
    std::shared_ptr<UserDataNotifier> users = std::make_shared<UserDataNotifier>(nullptr);
    StockManagementNotifier notifier{users};
    StockProductListModel list;
    StockCardListModel cards;

    explicit Stock(int count, bool listView)
    {
        UserData user;
        user.email = QStringLiteral("bench@example");
        user.customerNumber = QStringLiteral("1");
        users->setUserData(user);
        // Each change refills both models from the notifier's state, whichever view is shown; a
        // state without products or groups leaves that model as it was. With list as the context,
        // the connection ends when list is destroyed.
        QObject::connect(&notifier, &NotifierBase::changed, &list, [this] {
            const StockManagementState &state = notifier.state();
            if (state.products)
                list.setProducts(*state.products);
            if (state.materialGroups)
                cards.setGroups(*state.materialGroups);
        });
        if (listView)
            notifier.toggleViewType();
        // The first load happens here, outside every timed loop, so the timings cover only the
        // later changes.
        notifier.receive(stockOf(count));
    }

    void selectShipTo(QStringList selected)
    {
        // Only the ship-to selection of a copy of the current user data is replaced; the caller
        // still calls filter on the notifier.
        UserData user = *users->state();
        user.selectedShipToParties = std::move(selected);
        users->setUserData(user);
    }
};

void reportFrame(benchmark::State &state, double seconds)
{
    // seconds is the sum of the manual iteration times: 0.5 s over 100 iterations is 5 ms each,
    // 0.3 of a frame. rows is reset here, and only BM_SearchKeystroke sets it afterwards.
    const double perIteration = seconds / double(state.iterations());
    state.counters["of_frame"] = perIteration / kFrameSeconds;
    state.counters["rows"] = 0;
}

// "1" → "12" → "1" ...: every other keystroke extends the text (and narrows
// the last matches), the other one deletes a character (a full search).
void BM_SearchKeystroke(benchmark::State &state)
{
    Stock stock(int(state.range(0)), state.range(1) != 0);
    // Set before timing, so the first timed call extends "1" to "12".
    stock.notifier.setSearchText(QStringLiteral("1"));
    double seconds = 0;
    bool extend = true;
    for (auto _ : state) {
        // Only the setter is timed; sizes selects manual time, so SetIterationTime is what gets
        // reported.
        QElapsedTimer timer;
        timer.start();
        stock.notifier.setSearchText(extend ? QStringLiteral("12") : QStringLiteral("1"));
        const double elapsed = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        extend = !extend;
    }
    reportFrame(state, seconds);
    // Read after the last iteration: an odd number of iterations leaves "12" in the field, an even
    // number leaves "1".
    state.counters["rows"] = double(stock.list.rowCount());
}

// Starting to type: from the empty field to one character.
void BM_FirstKeystroke(benchmark::State &state)
{
    Stock stock(int(state.range(0)), state.range(1) != 0);
    double seconds = 0;
    bool typed = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        stock.notifier.setSearchText(typed ? QString() : QStringLiteral("a"));
        const double elapsed = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        typed = !typed;
    }
    reportFrame(state, seconds);
}

// Two of the forty ship-to addresses, then all of them again.
void BM_ShipToChange(benchmark::State &state)
{
    Stock stock(int(state.range(0)), state.range(1) != 0);
    double seconds = 0;
    bool some = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        stock.selectShipTo(some ? QStringList{QStringLiteral("0040001"), QStringLiteral("0040007")}
                                : QStringList{});
        // The refilter is timed together with the user data change.
        stock.notifier.filter();
        const double elapsed = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        some = !some;
    }
    reportFrame(state, seconds);
}

void BM_SortChange(benchmark::State &state)
{
    Stock stock(int(state.range(0)), state.range(1) != 0);
    double seconds = 0;
    bool descending = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        stock.notifier.setSortType(descending ? StockManagementSortType::nameDesc
                                              : StockManagementSortType::nameAsc);
        const double elapsed = double(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        descending = !descending;
    }
    reportFrame(state, seconds);
}

// The whole page at 1300 × 900: heap held by the notifier's lists, the
// models and the widgets, and the time from an emission to the painted page.
void BM_PageEmissionToPaint(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool listView = state.range(1) != 0;
    const FullProductGroups &groups = stockOf(count);
    double seconds = 0;
    double bytes = 0;
    for (auto _ : state) {
        // glibc's heap in use is read after a trim and before the page exists; the difference
        // after grab counts what is still held at that point, and only the last iteration's value
        // survives the loop.
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        // Each iteration builds its own container, notifier and page; the override makes the page
        // read this notifier.
        ProviderContainer container;
        auto notifier =
            std::make_shared<StockManagementNotifier>(std::make_shared<UserDataNotifier>(nullptr));
        container.overrideWithValue(stockManagementNotifierProvider, notifier);
        if (listView)
            notifier->toggleViewType();
        auto page = std::make_unique<StatefulStockManagementPage>(container);
        page->resize(1300, 900);
        page->show();
        // The newly shown page's pending events are handled before the timer starts, so only
        // receive and grab are timed.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        notifier->receive(groups);
        // grab paints the page into a pixmap at once, which puts the painting inside the timed
        // part.
        const QPixmap painted = page->grab();
        benchmark::DoNotOptimize(painted);
        const double elapsed = double(timer.nsecsElapsed()) * 1e-9;
        bytes = double(mallinfo2().uordblks) - double(before);
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    reportFrame(state, seconds);
    state.counters["MB"] = bytes / (1024.0 * 1024.0);
}

// Four runs per benchmark: 5,000 and 50,000 items, each with list 0 and list 1.
void sizes(benchmark::internal::Benchmark *b)
{
    for (const int n : {5000, 50000}) {
        b->Args({n, 0});
        b->Args({n, 1});
    }
    b->ArgNames({"items", "list"})->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SearchKeystroke)->Apply(sizes);
BENCHMARK(BM_FirstKeystroke)->Apply(sizes);
BENCHMARK(BM_ShipToChange)->Apply(sizes);
BENCHMARK(BM_SortChange)->Apply(sizes);
BENCHMARK(BM_PageEmissionToPaint)->Apply(sizes)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built, since the platform plugin is chosen then; offscreen lets
    // the page show and be grabbed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AnimationSettings::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
