// What a screen reader asks of a list for every key, at 500 and at 50,000 rows in the
// same run: a question whose answer costs more for a longer list slows every key down
// while a reader runs. Asked of the program's accessibles directly, and, where the program
// runs on an accessibility bus (tests/support/screen_reader_session), over AT-SPI through
// Qt's bridge as a reader asks them.
#include "delivery_data_generator.h"
#include "run_until.h"

#include "order_history/notifier/order_history_notifier.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "common/user_data_notifier.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"
#include "stock_management/model/stock_management_product.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/accessibility/row_widget_accessible.h"
#include "widgets/foundation/animation_settings.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QListView>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringListModel>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <functional>
#include <memory>

using namespace kestrio;
using namespace kestrio::bench;

namespace {

constexpr int kFew = 500;
constexpr int kMany = 50000;

FullProductList fullProducts(int count)
{
    return ProductLists::join(ProductLists::fromDeliveries(DeliveryDataGenerator::elements(count)), {});
}

SharedRecordList<StockManagementProduct> stockProducts(int count)
{
    QList<StockManagementProduct> products;
    for (const FullProduct &product : fullProducts(count))
        products.append(StockManagementProduct(product));
    return SharedRecordList<StockManagementProduct>(std::move(products));
}

// A list of `count` rows in a window of its own, with the keys on a row in the middle.
struct ShownList {
    virtual ~ShownList() = default;
    QWidget window;
    QAbstractItemView *view = nullptr;

    void show()
    {
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(view);
        window.resize(1300, 800);
        window.show();
        window.activateWindow();
        runUntil([this] { return window.isActiveWindow(); }, 5000);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(view->model()->rowCount() / 2, 0));
        runUntil([this] { return view->hasFocus(); }, 5000);
        // The layout of the rows after the first screen runs in batches.
        settle(300);
    }
};

// The stock's list view: every row painted.
struct StockList : ShownList {
    StockProductListModel model;

    explicit StockList(int count)
    {
        model.setProducts(stockProducts(count));
        auto *list = new StockListView(new StockRowDelegate(StockRowDelegate::Mode::list));
        list->setModel(&model);
        view = list;
        show();
    }
};

// The order history's list of items, sorted by name, with the request block, a widget,
// placed over its row near the end.
struct HistoryList : ShownList {
    std::shared_ptr<RepoStream<FullProductGroups>> stream = std::make_shared<RepoStream<FullProductGroups>>();
    std::shared_ptr<UserDataNotifier> users = std::make_shared<UserDataNotifier>(nullptr);
    OrderHistoryNotifier notifier{stream, users};
    OrderHistoryRowsModel model;

    explicit HistoryList(int count)
    {
        UserData user;
        user.email = QStringLiteral("bench@example");
        user.customerNumber = QStringLiteral("1");
        users->setUserData(user);
        int published = 0;
        QObject::connect(&notifier, &NotifierBase::changed, &window, [&published] { ++published; });
        notifier.toggleView();
        stream->publish(ProductLists::groupByCustomerOrderNumber(fullProducts(count)));
        runUntil([this] { return notifier.state().isLoaded(); });
        model.setState(notifier.state());
        auto *list = new OrderHistoryListView;
        list->setModel(&model);
        auto *block = new QWidget;
        RowWidgetAccessible::mark(block);
        block->setMinimumHeight(120);
        list->setIndexWidget(model.index(model.productRequestRow()), block);
        view = list;
        show();
    }

    [[nodiscard]] QWidget *rowWidget() const { return view->indexWidget(model.index(model.productRequestRow())); }
};

// A plain Qt list of `count` rows, each named as a row of the stock's list is: the yardstick
// of what Qt's own list costs a reader.
struct PlainList : ShownList {
    QStringListModel model;

    explicit PlainList(int count)
    {
        StockProductListModel stock;
        stock.setProducts(stockProducts(count));
        QStringList names;
        names.reserve(count);
        for (int row = 0; row < stock.rowCount(); ++row)
            names.append(stock.index(row).data(Qt::AccessibleTextRole).toString());
        model.setStringList(names);
        auto *list = new QListView;
        list->setUniformItemSizes(true);
        list->setModel(&model);
        view = list;
        show();
    }
};

// The deepest object that says it has the keys, from the widget that has them.
QAccessibleInterface *focusedObject()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    while (iface && iface->focusChild() && iface->focusChild() != iface)
        iface = iface->focusChild();
    return iface;
}

// A point in the middle of the list's rows, on the screen.
QPoint middleOf(const QAbstractItemView *view)
{
    return view->viewport()->mapToGlobal(view->viewport()->rect().center());
}

// What a reader asks for every key, as Qt's bridge asks the program's accessibles: the
// object that has the keys, its place among its parent's children, its name, role, state
// and place on the screen, the list's child count, what lies under a point, and the place
// of the holder of the list's scroll bar (asked as the bar changes with the list). Returns
// a sum of the answers, so that none is left out.
qint64 askDirectly(ShownList &list, QWidget *rowWidget)
{
    qint64 sum = 0;
    QAccessibleInterface *keys = focusedObject();
    QAccessibleInterface *row = keys;
    while (row && row->parent() && row->parent()->object() != list.view)
        row = row->parent();
    QAccessibleInterface *parent = row ? row->parent() : nullptr;
    if (keys && keys->parent())
        sum += keys->parent()->indexOfChild(keys);
    sum += keys ? keys->text(QAccessible::Name).size() + int(keys->role()) + qint64(keys->state().focused)
                + keys->rect().y()
                : 0;
    if (parent) {
        sum += parent->indexOfChild(row) + parent->childCount();
        const QPoint at = middleOf(list.view);
        if (QAccessibleInterface *under = parent->childAt(at.x(), at.y()))
            sum += parent->indexOfChild(under);
        QAccessibleInterface *holder =
            QAccessible::queryAccessibleInterface(list.view->verticalScrollBar()->parentWidget());
        if (holder && holder->parent())
            sum += holder->parent()->indexOfChild(holder);
    }
    if (rowWidget) {
        QAccessibleInterface *placed = QAccessible::queryAccessibleInterface(rowWidget);
        if (placed && placed->parent())
            sum += placed->parent()->indexOfChild(placed);
    }
    return sum;
}

// Qt's bridge on the accessibility bus, asked as a reader asks it, from a connection of
// this program's own: each call runs through the bus and back to the program's event loop.
class Bridge {
public:
    Bridge()
    {
        const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
            return;
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            address.arguments().constFirst().toString(), QStringLiteral("screen_reader_bench")));
        if (!m_bus->isConnected())
            return;
        // The bridge connects to the bus as the program starts, and is active once a reader
        // listens: the connection of this process that is not the bench's own.
        runUntil(
            [this] {
                if (!QAccessible::isActive())
                    return false;
                const QStringList names = m_bus->interface()->registeredServiceNames().value();
                for (const QString &name : names) {
                    if (!name.startsWith(u':') || name == m_bus->baseService())
                        continue;
                    if (m_bus->interface()->servicePid(name).value() == uint(getpid()))
                        m_service = name;
                }
                return !m_service.isEmpty();
            },
            10000);
    }

    [[nodiscard]] bool ready() const { return !m_service.isEmpty(); }

    // Whether an application whose name starts so is on the accessibility bus (a screen
    // reader is one: orca).
    [[nodiscard]] bool hasApplication(const QString &name) const
    {
        const QDBusMessage children = m_bus->call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
            QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
        if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty())
            return false;
        const QDBusArgument list = children.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            QDBusMessage ask = QDBusMessage::createMethodCall(service, path.path(),
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("Get"));
            ask.setArguments({QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
            const QDBusMessage answer = m_bus->call(ask);
            if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
                && answer.arguments().constFirst().value<QDBusVariant>().variant().toString().startsWith(name))
                return true;
        }
        list.endArray();
        return false;
    }

    // Calls a method of the object and waits, with the event loop running, for the answer.
    QVariant call(QAccessibleInterface *iface, const QString &interface, const QString &method,
                  const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            m_service, QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface)),
            interface, method);
        message.setArguments(arguments);
        QDBusPendingCallWatcher watcher(m_bus->asyncCall(message));
        runUntil([&watcher] { return watcher.isFinished(); }, 10000);
        const QDBusMessage reply = watcher.reply();
        return reply.arguments().isEmpty() ? QVariant() : reply.arguments().constFirst();
    }

private:
    std::unique_ptr<QDBusConnection> m_bus;
    QString m_service;
};

// The same questions over the bus.
qint64 askOverTheBus(Bridge &bridge, ShownList &list)
{
    static const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
    static const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    qint64 sum = 0;
    QAccessibleInterface *keys = focusedObject();
    QAccessibleInterface *listObject = QAccessible::queryAccessibleInterface(list.view);
    if (!keys || !listObject)
        return 0;
    sum += bridge.call(keys, accessible, QStringLiteral("GetIndexInParent")).toInt();
    sum += bridge.call(keys, accessible, QStringLiteral("GetRole")).toInt();
    sum += bridge.call(keys, accessible, QStringLiteral("GetState")).value<QDBusArgument>().currentType();
    sum += bridge.call(keys, properties, QStringLiteral("Get"), {accessible, QStringLiteral("Name")})
               .toString()
               .size();
    sum += bridge.call(listObject, properties, QStringLiteral("Get"), {accessible, QStringLiteral("ChildCount")})
               .toInt();
    const QPoint at = middleOf(list.view);
    sum += bridge
               .call(listObject, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetAccessibleAtPoint"),
                     {at.x(), at.y(), uint(0)})
               .isValid();
    QAccessibleInterface *holder =
        QAccessible::queryAccessibleInterface(list.view->verticalScrollBar()->parentWidget());
    if (holder)
        sum += bridge.call(holder, accessible, QStringLiteral("GetIndexInParent")).toInt();
    return sum;
}

template <typename List> void readerQuestions(benchmark::State &state, bool overTheBus)
{
    std::unique_ptr<Bridge> bridge;
    if (overTheBus) {
        bridge = std::make_unique<Bridge>();
        if (!bridge->ready()) {
            state.SkipWithError("no accessibility bus with Qt's bridge on it: run inside screen_reader_session");
            return;
        }
    }
    List few(kFew);
    List many(kMany);
    if (bridge) {
        // The bridge answers for the very objects asked of: the focused row's place.
        many.view->setFocus();
        QAccessibleInterface *keys = focusedObject();
        const QVariant place =
            keys ? bridge->call(keys, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetIndexInParent"))
                 : QVariant();
        if (!keys || !keys->parent() || place.toInt() != keys->parent()->indexOfChild(keys)) {
            state.SkipWithError("the bridge does not answer for the program's objects");
            return;
        }
    }
    const auto ask = [&](List &list) {
        QWidget *rowWidget = nullptr;
        if constexpr (std::is_same_v<List, HistoryList>)
            rowWidget = list.rowWidget();
        list.view->setFocus();
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(overTheBus ? askOverTheBus(*bridge, list) : askDirectly(list, rowWidget));
        return timer.nsecsElapsed();
    };
    qint64 fewNs = 0;
    qint64 manyNs = 0;
    for (auto _ : state) {
        fewNs += ask(few);
        manyNs += ask(many);
    }
    const double iterations = double(state.iterations());
    state.counters["us_500"] = double(fewNs) / iterations / 1e3;
    state.counters["us_50000"] = double(manyNs) / iterations / 1e3;
    state.counters["ratio"] = fewNs > 0 ? double(manyNs) / double(fewNs) : 0;
}

void BM_ReaderQuestions_StockList(benchmark::State &state)
{
    readerQuestions<StockList>(state, false);
}
void BM_ReaderQuestions_HistoryList(benchmark::State &state)
{
    readerQuestions<HistoryList>(state, false);
}
void BM_AtSpiRoundTrip_StockList(benchmark::State &state)
{
    readerQuestions<StockList>(state, true);
}
void BM_AtSpiRoundTrip_HistoryList(benchmark::State &state)
{
    readerQuestions<HistoryList>(state, true);
}

// The messages of Qt's bridge that it waited out its time for the reader's answer to a key.
int keysNotAnswered = 0;

void countKeysNotAnswered(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("keyEventError")) && message.contains(QLatin1String("NoReply")))
        ++keysNotAnswered;
}

// Down keys through the window system (xdotool) into a list of 50,000 rows with a screen
// reader running, each as soon as the one before moved the keyboard to the next row, as a
// user who holds the key would. ms_per_key: the time from each key sent to the row it moves
// to; unanswered_per_key: how often the bridge waited out its time for the reader.
template <typename List> void downKeys(benchmark::State &state)
{
    // A reader that takes the keys first: Qt's bridge asks it about every key before the
    // program acts on it.
    Bridge bridge;
    if (!bridge.ready() || !bridge.hasApplication(QStringLiteral("orca"))) {
        state.SkipWithError("no screen reader: run inside screen_reader_session with orca started");
        return;
    }
    constexpr int kKeys = 30;
    List list(kMany);
    list.view->setCurrentIndex(list.view->model()->index(0, 0));
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QString::number(list.window.winId())});
    settle(1000);
    const QtMessageHandler before = qInstallMessageHandler(countKeysNotAnswered);
    qint64 totalNs = 0;
    int keys = 0;
    keysNotAnswered = 0;
    for (auto _ : state) {
        for (int key = 0; key < kKeys; ++key) {
            const int from = list.view->currentIndex().row();
            QElapsedTimer timer;
            timer.start();
            QProcess press;
            press.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")});
            if (!runUntil([&list, from] { return list.view->currentIndex().row() != from; }, 10000)) {
                state.SkipWithError("a Down key did not move the list");
                break;
            }
            totalNs += timer.nsecsElapsed();
            ++keys;
            press.waitForFinished(5000);
        }
        // The reader catches up before the next round.
        settle(2000);
    }
    qInstallMessageHandler(before);
    state.counters["ms_per_key"] = keys > 0 ? double(totalNs) / keys / 1e6 : 0;
    state.counters["unanswered_per_key"] = keys > 0 ? double(keysNotAnswered) / keys : 0;
}

void BM_DownKeysWithReader_StockList(benchmark::State &state)
{
    downKeys<StockList>(state);
}
void BM_DownKeysWithReader_PlainListView(benchmark::State &state)
{
    downKeys<PlainList>(state);
}

BENCHMARK(BM_ReaderQuestions_StockList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReaderQuestions_HistoryList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtSpiRoundTrip_StockList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtSpiRoundTrip_HistoryList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DownKeysWithReader_StockList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DownKeysWithReader_PlainListView)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    applyBaseTheme(application);
    AnimationSettings::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
