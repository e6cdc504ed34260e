// The program as a user feels it with 50,000 delivered items: a key press in
// a list's search field until the list has painted, and a deliveries fetch
// from a loopback server until the stock page has painted, with the UI
// thread's longest stall and the memory each item holds.
#include "delivery_data_generator.h"
#include "run_until.h"

#include "api/facade/access_identifier_source.h"
#include "api/facade/api.h"
#include "api/provider/provider.h"
#include "api/strategies/demo/demo_strategy.h"
#include "api/strategies/live/live_strategy.h"
#include "common/user_data_notifier.h"
#include "order_history/notifier/order_history_notifier.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/stateful_order_history_page.h"
#include "platform/memory/release_free_memory.h"
#include "platform/state/provider_container.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "stock_management/widgets/stock_list_view.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/search_bar_with_filter.h"
#include "widgets/foundation/animation_settings.h"

#include <QAbstractHttpServer>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

using namespace kestrio;
using namespace kestrio::bench;

namespace {

constexpr int kItems = 50000;
constexpr double kFrameMs = 1000.0 / 60.0;

const UserData &benchUser()
{
    static const UserData user = [] {
        UserData u;
        u.email = QStringLiteral("bench@example");
        u.customerNumber = QStringLiteral("1");
        return u;
    }();
    return user;
}

// Resident memory of the process in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// Notes when a widget (a list's viewport) has had a paint event.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintWatch() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

// Notes when a list's viewport has ended a paint that shows its rows: the
// paints of one update run back to back and the window is flushed after
// them, so the first other event the program handles after the viewport's
// paint marks the end. A paint while the visible rows are not laid out yet
// (a blank list) does not count. The event loop goes on with whatever work
// is due (the rest of a long list's layout runs in batches after the first
// screen); that work follows the paint and is not part of it.
// The calling thread's processor time in nanoseconds: unlike the wall clock,
// it leaves out the time the thread waited for a processor on a busy machine.
qint64 threadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class PaintEndWatch : public QObject {
public:
    PaintEndWatch(QAbstractItemView *view, const QElapsedTimer &clock)
        : m_view(view)
        , m_clock(clock)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintEndWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    [[nodiscard]] bool painted() const { return m_painted; }
    // Nanoseconds on the clock when the paint ended, or when asked if no
    // event has followed it yet.
    [[nodiscard]] qint64 endedAt()
    {
        if (m_endedAt < 0)
            end();
        return m_endedAt;
    }
    // The UI thread's processor time, in nanoseconds, when the paint ended.
    [[nodiscard]] qint64 threadTimeAtEnd()
    {
        if (m_endedAt < 0)
            end();
        return m_threadTimeAtEnd;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted)
            m_painted =
                m_view && watched == m_view->viewport() && event->type() == QEvent::Paint && showsRows();
        else if (m_endedAt < 0 && event->type() != QEvent::Paint)
            end();
        return false;
    }

private:
    void end()
    {
        m_endedAt = m_clock.nsecsElapsed();
        m_threadTimeAtEnd = threadTime();
    }
    // Some row lies in the upper part of the viewport, or there is none to show.
    [[nodiscard]] bool showsRows() const
    {
        if (m_view->model() == nullptr || m_view->model()->rowCount() == 0)
            return true;
        const int x = m_view->viewport()->width() / 2;
        for (int y = 0; y < std::min(200, m_view->viewport()->height()); y += 10) {
            if (m_view->indexAt(QPoint(x, y)).isValid())
                return true;
        }
        return false;
    }

    QPointer<QAbstractItemView> m_view;
    const QElapsedTimer &m_clock;
    bool m_painted = false;
    qint64 m_endedAt = -1;
    qint64 m_threadTimeAtEnd = 0;
};

// How late a fine timer on the UI thread fires: the longest wait is the
// longest time the window could not answer.
class LatenessProbe : public QObject {
public:
    static constexpr int kIntervalMs = 2;
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kIntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const double late = double(now - m_last) / 1e6 - kIntervalMs;
            m_longest = std::max(m_longest, late);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    [[nodiscard]] double longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    double m_longest = 0;
};

// The repository's four calls answered at once with the generated items.
class GeneratedApi : public RepositoryApi {
public:
    explicit GeneratedApi(bool allStocked)
    {
        QList<DeliveryElement> elements = bench::DeliveryDataGenerator::elements(kItems);
        if (allStocked) {
            for (DeliveryElement &element : elements)
                element.direction = true;
        }
        m_data.elements = elements;
    }
    QCoro::Task<DeliveryResult> deliveries() override { co_return DeliveryResult::ok(m_data); }
    QCoro::Task<BarcodeStatusResult> updateBarcodeStatus(QString, int, int, QString) override
    {
        co_return BarcodeStatusResult::failure(ApiErrorType::unknown);
    }
    QCoro::Task<QelvoDocsResult> qelvoDocs(QString, QString) override
    {
        co_return QelvoDocsResult::failure(ApiErrorType::unknown);
    }
    QCoro::Task<QelvoDocsBatchResult> qelvoDocsBatch(QList<QelvoDocsIdentifier>) override
    {
        co_return QelvoDocsBatchResult::ok({});
    }

private:
    DeliveryData m_data;
};

std::shared_ptr<UserDataNotifier> loggedInUsers()
{
    auto users = std::make_shared<UserDataNotifier>(nullptr);
    users->setUserData(benchUser());
    return users;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values[at];
}

enum class Page { stockCards, stockList, historyCards, historyList };

// The real page at 1300 × 800 with 50,000 items; each iteration one key
// press (a digit, then Backspace, in turn) until the list's viewport painted.
// Between keys the program gets the time a typist leaves (40 ms).
void keyToPaint(benchmark::State &state, Page kind)
{
    ProviderContainer container;
    container.overrideWithValue(userDataNotifierProvider, loggedInUsers());
    auto documents = std::make_shared<DocumentsRepository>(std::make_shared<GeneratedApi>(true));
    auto repository =
        std::make_shared<ProductRepository>(std::make_shared<GeneratedApi>(true), documents, nullptr);
    container.overrideWithValue(documentsRepositoryProvider, documents);
    container.overrideWithValue(productRepositoryProvider, repository);

    std::unique_ptr<QWidget> page;
    QLineEdit *field = nullptr;
    std::function<QAbstractItemView *()> view;
    std::function<int()> rows;
    if (kind == Page::stockCards || kind == Page::stockList) {
        auto notifier = container.read(stockManagementNotifierProvider);
        if (kind == Page::stockList)
            notifier->toggleViewType();
        auto *stock = new StatefulStockManagementPage(container);
        page.reset(stock);
        field = stock->searchField();
        view = [stock, kind]() -> QAbstractItemView * {
            return kind == Page::stockList ? stock->listView() : stock->cardView();
        };
        rows = [stock, kind] {
            return kind == Page::stockList ? stock->listView()->model()->rowCount()
                                           : stock->cardView()->model()->rowCount();
        };
    } else {
        auto notifier = container.read(orderHistoryNotifierProvider);
        if (kind == Page::historyList)
            notifier->toggleView();
        auto *history = new StatefulOrderHistoryPage(container);
        page.reset(history);
        field = history->searchBar()->field();
        view = [history]() -> QAbstractItemView * { return history->list(); };
        rows = [history] { return history->list()->model()->rowCount(); };
    }
    page->resize(1300, 800);
    page->show();
    if (!runUntil([&] { return rows() > 0; })) {
        state.SkipWithError("the page never showed its items");
        return;
    }
    settle(1500);
    field->setFocus();

    std::vector<double> times;
    std::vector<double> threadTimes;
    std::vector<double> untilIdle;
    // "1", Backspace, "2", Backspace, … and round again: each digit typed is
    // a search of its own, not the one two keys before, which a page could
    // have kept. Every item or order of the generated deliveries holds a 0, 5,
    // 7 or 8 somewhere (its numbers, its name): such a key would change
    // nothing on some page, and nothing would be repainted.
    constexpr Qt::Key kDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_6, Qt::Key_9};
    bool typed = false;
    size_t digitsTyped = 0;
    for (auto _ : state) {
        settle(40);
        QElapsedTimer timer;
        PaintEndWatch watch(view(), timer);
        timer.start();
        const qint64 threadStart = threadTime();
        if (typed)
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClick(field, kDigits[digitsTyped++ % std::size(kDigits)]);
        runUntil([&] { return watch.painted(); }, 10000);
        const double ms = double(watch.endedAt()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        threadTimes.push_back(double(watch.threadTimeAtEnd() - threadStart) / 1e6);
        // Up to the end of the event loop's turn that painted (it stops
        // after 5 ms of events): what this benchmark used to count.
        untilIdle.push_back(double(timer.nsecsElapsed()) / 1e6);
        typed = !typed;
    }
    const double p95 = percentile(times, 0.95);
    state.counters["frame_share"] = p95 / kFrameMs;
    state.counters["p95_ms"] = p95;
    state.counters["p50_ms"] = percentile(times, 0.5);
    state.counters["within_4ms"] =
        double(std::count_if(times.begin(), times.end(), [](double t) { return t <= 4.0; }))
        / double(std::max<size_t>(1, times.size()));
    state.counters["rows"] = rows();
    state.counters["p50_cpu_ms"] = percentile(threadTimes, 0.5);
    state.counters["p95_cpu_ms"] = percentile(threadTimes, 0.95);
    state.counters["p95_loop_ms"] = percentile(untilIdle, 0.95);
    state.counters["p50_loop_ms"] = percentile(untilIdle, 0.5);
}

void registerKeyToPaint()
{
    const std::pair<const char *, Page> pages[] = {{"KeyToPaint/stock_cards", Page::stockCards},
                                                   {"KeyToPaint/stock_list", Page::stockList},
                                                   {"KeyToPaint/history_cards", Page::historyCards},
                                                   {"KeyToPaint/history_list", Page::historyList}};
    for (const auto &[name, kind] : pages) {
        benchmark::RegisterBenchmark(name,
                                     [kind = kind](benchmark::State &state) { keyToPaint(state, kind); })
            ->UseManualTime()
            ->Iterations(100)
            ->Unit(benchmark::kMillisecond);
    }
}

// The body packed as a server packs it for Content-Encoding gzip.
QByteArray gzipped(const QByteArray &plain)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// Answers every backend call: the deliveries with the body it was given
// (gzipped, when asked to, with its Content-Encoding), the documents with
// none. Runs on its own thread, so that writing the large answer does not
// count as the program's work.
class LoopbackBackend : public QAbstractHttpServer {
public:
    LoopbackBackend(const QByteArray &deliveries, bool gzip)
        : m_deliveries(gzip ? gzipped(deliveries) : deliveries)
        , m_gzip(gzip)
    {
    }
    [[nodiscard]] qsizetype deliveriesBytes() const { return m_deliveries.size(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        const bool isDeliveries = request.url().path().endsWith(QStringLiteral("/barcodes.mob"));
        const QByteArray body = isDeliveries ? m_deliveries : QByteArray(R"({"documents":[]})");
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
        responder.writeHeader("Content-Type", "application/json");
        if (isDeliveries && m_gzip)
            responder.writeHeader("Content-Encoding", "gzip");
        responder.writeHeader("Content-Length", QByteArray::number(body.size()));
        responder.writeBody(body);
        return true;
    }
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    QByteArray m_deliveries;
    bool m_gzip;
};

class FixedIdentifier : public AccessIdentifierSource {
public:
    QCoro::Task<std::optional<QString>> getDID() override { co_return QStringLiteral("bench-did"); }
};

// From the page asking for the stock (the deliveries request) to the stock
// page painted with its items, then half a second more for what follows
// (documents, the join). ui_stall_ms: the UI thread's longest lateness in
// that time; rss_per_item_bytes: resident memory grown per item. With gzip
// the server packs the deliveries answer and the client unpacks it.
void fetchToPage(benchmark::State &state, bool gzip)
{
    const int count = int(state.range(0));
    QThread serverThread;
    auto *server = new LoopbackBackend(bench::DeliveryDataGenerator::body(count), gzip);
    const double answerBytes = double(server->deliveriesBytes());
    server->moveToThread(&serverThread);
    serverThread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        server, [server, &port] { port = server->listen(QHostAddress::LocalHost, 0); },
        Qt::BlockingQueuedConnection);

    double stall = 0;
    double rss = 0;
    double heap = 0;
    double total = 0;
    for (auto _ : state) {
        LiveStrategy::Options options;
        options.backendBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
        options.allowLoopbackHttp = true;
        auto notifier = std::make_shared<ApiNotifier>(
            [options] { return std::make_shared<LiveStrategy>(options); },
            [] {
                return std::make_shared<DemoStrategy>(DemoStrategy::DemoLogin{}, DemoStrategy::DemoLogin{});
            });
        ProviderContainer container;
        container.overrideWithValue(userDataNotifierProvider, loggedInUsers());
        container.overrideWithValue(apiNotifierProvider, notifier);
        container.overrideWithValue(
            apiProvider,
            std::make_shared<Api>(notifier, ApiUserData{QStringLiteral("1"), QStringLiteral("0001")},
                                  std::make_shared<FixedIdentifier>()));
        settle(200);
        malloc_trim(0);
        const double rssBefore = residentBytes();
        const double heapBefore = double(mallinfo2().uordblks);

        LatenessProbe probe;
        probe.start();
        QElapsedTimer timer;
        timer.start();
        auto page = std::make_unique<StatefulStockManagementPage>(container);
        page->resize(1300, 800);
        page->show();
        auto *view = page->cardView();
        PaintWatch watch(view->viewport());
        const bool shown = runUntil([&] {
            if (view->model()->rowCount() == 0)
                watch.painted = false;
            return view->model()->rowCount() > 0 && watch.painted;
        });
        const double elapsed = double(timer.nsecsElapsed()) / 1e9;
        settle(500);
        probe.stop();
        if (!shown) {
            state.SkipWithError("the stock never showed");
            break;
        }
        state.SetIterationTime(elapsed);
        total += elapsed;
        stall = std::max(stall, probe.longestMs());
        rss = residentBytes() - rssBefore;
        heap = double(mallinfo2().uordblks) - heapBefore;
        page.reset();
        settle(100);
    }
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    state.counters["ui_stall_ms"] = stall;
    state.counters["rss_per_item_bytes"] = rss / double(count);
    state.counters["heap_per_item_bytes"] = heap / double(count);
    state.counters["answer_bytes"] = answerBytes;
}

void BM_FetchToPage(benchmark::State &state)
{
    fetchToPage(state, false);
}

void BM_FetchToPageGzip(benchmark::State &state)
{
    fetchToPage(state, true);
}

BENCHMARK(BM_FetchToPage)
    ->Name("FetchToPage")
    ->Arg(kItems)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchToPageGzip)
    ->Name("FetchToPageGzip")
    ->Arg(kItems)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As the program starts.
    returnFreeMemoryEarly();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Drawn as the program draws (its palette, font and style sheet, which
    // replaces the platform style's scroll bars, for one).
    applyTheme(app, ThemeProviderImpl().baseTheme());
    AnimationSettings::setEnabled(false);
    registerKeyToPaint();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
