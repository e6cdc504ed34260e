#include "order_history/order_history_fixture.h"
#include "stock_management/stock_fixture.h"

#include "app/screen_reader_rows.h"
#include "l10n/s.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "scan/widgets/scanned_product_list_model.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "support/painted_list_rows.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "support/window_system_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A list in a window of its own, the keyboard on one of its rows, and what its rows last
// acted on ("<what> <row>").
struct ShownList {
    std::unique_ptr<QWidget> window;
    QAbstractItemView *view = nullptr;
    std::shared_ptr<QString> acted = std::make_shared<QString>();
};

ShownList shownList(QAbstractItemView *view, QAbstractItemModel *model, int row)
{
    ShownList shown;
    shown.window = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(shown.window.get());
    column->addWidget(view);
    model->setParent(shown.window.get());
    if (view->model() != model)
        view->setModel(model);
    view->setCurrentIndex(model->index(row, 0));
    shown.view = view;
    return shown;
}

// What the reader is to be told of after a key: a push button so named, or a list item,
// named by the row's text.
struct Told {
    QString role;
    QString name;
    int row = -1;
};

Told button(const QString &name)
{
    return {u"push button"_s, name};
}

Told row(int at)
{
    return {u"list item"_s, {}, at};
}

struct Step {
    Qt::Key key;
    Told told;
};

using MakeList = std::function<ShownList()>;

const char *stockPart(StockRowPart::Kind kind)
{
    switch (kind) {
    case StockRowPart::choose:
        return "choose";
    case StockRowPart::cart:
        return "cart";
    case StockRowPart::details:
        return "details";
    case StockRowPart::reorder:
        return "reorder";
    }
    return "";
}

ShownList stockList(bool cards)
{
    auto *view = new StockListView(
        new StockRowDelegate(cards ? StockRowDelegate::Mode::cards : StockRowDelegate::Mode::list));
    // Named as the page names it.
    view->setAccessibleName(S::stock_management_page_header());
    QAbstractItemModel *model = nullptr;
    if (cards) {
        auto *cardModel = new StockCardListModel;
        cardModel->setGroups({stock_fixture::groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s}}),
                              stock_fixture::groupOf({{u"Argon"_s, u"M2"_s, u"2"_s}})});
        model = cardModel;
    } else {
        auto *listModel = new StockProductListModel;
        listModel->setProducts(
            stock_fixture::groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s}, {u"Oxygen"_s, u"M1"_s, u"2"_s}}).products);
        model = listModel;
    }
    ShownList shown = shownList(view, model, 0);
    QObject::connect(view, &StockListView::partActivated, shown.window.get(),
                     [acted = shown.acted](const QModelIndex &index, StockRowPart::Kind kind) {
                         *acted = u"%1 %2"_s.arg(QLatin1String(stockPart(kind))).arg(index.row());
                     });
    return shown;
}

ShownList historyList(bool list)
{
    OrderHistoryRowsModel *model = test::historyRowsModel(list);
    auto *view = new OrderHistoryListView;
    // The cards open with a gap.
    ShownList shown = shownList(view, model, list ? 0 : 1);
    const auto note = [view, acted = shown.acted](const QString &what) {
        *acted = what + u' ' + QString::number(view->currentIndex().row());
    };
    QObject::connect(view, &OrderHistoryListView::itemTapped, shown.window.get(), [note] { note(u"item"_s); });
    QObject::connect(view, &OrderHistoryListView::addItemRequested, shown.window.get(),
                     [note] { note(u"add"_s); });
    return shown;
}

ShownList scanList()
{
    ScannedProductListModel *model = test::scanRowsModel();
    auto *view = new ScannedProductListView(model);
    ShownList shown = shownList(view, model, 0);
    QObject::connect(view, &ScannedProductListView::rowTapped, shown.window.get(),
                     [acted = shown.acted](int at) { *acted = u"row "_s + QString::number(at); });
    QObject::connect(view, &ScannedProductListView::addToCartTapped, shown.window.get(),
                     [acted = shown.acted](int at) { *acted = u"cart "_s + QString::number(at); });
    return shown;
}

// The stock's cards, whose DETAILS opens and closes its card as the page does.
ShownList stockCardsThatOpen()
{
    ShownList shown = stockList(true);
    auto *cards = static_cast<StockCardListModel *>(shown.view->model());
    QObject::connect(static_cast<StockListView *>(shown.view), &StockListView::partActivated, cards,
                     [cards](const QModelIndex &index, StockRowPart::Kind kind) {
                         if (kind != StockRowPart::details)
                             return;
                         QList<StockManagementMaterialGroup> groups = cards->groups();
                         StockManagementMaterialGroup &group = groups[cards->rowAt(index.row()).group];
                         group.expanded = !group.expanded;
                         cards->setGroups(groups);
                     });
    return shown;
}

// The order history's order cards, the keyboard on the first, whose DETAILS opens and closes
// it as the page does: the rows are replaced as a whole.
ShownList historyOrdersThatOpen()
{
    auto history = std::make_shared<test::HistoryFixture>();
    history->notifier->setSortType(OrderHistorySortType::orderDesc);
    history->emit();
    auto *model = new OrderHistoryRowsModel;
    model->setState(history->state());
    auto *view = new OrderHistoryListView;
    view->setAccessibleName(S::order_history_page_header());
    ShownList shown = shownList(view, model, 1);
    QObject::connect(view, &OrderHistoryListView::expandRequested, model,
                     [history, model](const QString &orderNumber) {
                         history->notifier->toggleExpanded(orderNumber);
                         model->setState(history->state());
                     });
    return shown;
}

// What has the keys as the program tells it: from the widget with the keys to the deepest
// object its accessible says has them.
QAccessibleInterface *keysInProgram()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    while (iface && iface->focusChild() && iface->focusChild() != iface)
        iface = iface->focusChild();
    return iface;
}

} // namespace

Q_DECLARE_METATYPE(MakeList)
Q_DECLARE_METATYPE(Told)
Q_DECLARE_METATYPE(QList<Step>)

// Left and Right move the keyboard's ring between a painted row and its buttons; Up, Down
// and Home move it to other rows. A screen reader's user hears of what has the ring as it
// gets it, by role and name, and Return acts on what was told last.
class TestScreenReaderRowRing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::startWithScreenReader(m_reader);
        S::load(u"en"_s);
    }

    void ringIsTold_data();
    void ringIsTold();
    void detailsTellWhetherTheirCardIsOpen_data();
    void detailsTellWhetherTheirCardIsOpen();

private:
    // Shows the list's window, which then takes keys as from a keyboard, and gives the list
    // the keys; nullptr when the window did not come up.
    static QWindow *showAndFocus(const ShownList &shown)
    {
        shown.window->resize(700, 600);
        shown.window->show();
        shown.window->activateWindow();
        QWindow *window = shown.window->windowHandle();
        if (!QTest::qWaitForWindowActive(shown.window.get()) || !test::ScreenReader::waitUntilItTakesTheKeys(window))
            return nullptr;
        shown.view->setFocus(Qt::TabFocusReason);
        return window;
    }
    void press(QWindow *window, Qt::Key key)
    {
        test::queueKey(window, QEvent::KeyPress, key, m_time += 100);
        test::queueKey(window, QEvent::KeyRelease, key, m_time += 50);
    }
    // Waits until the reader was told last of `told`, once everything the keys before did
    // was told, and the program says the keys are there too.
    void verifyToldLast(QWindow *window, QAbstractItemView *view, const Told &told, const QString &step);

    test::ScreenReader m_reader;
    // The window system's clock: every key of the run comes later than the one before.
    quint64 m_time = 100000;
};

void TestScreenReaderRowRing::verifyToldLast(QWindow *window, QAbstractItemView *view, const Told &told,
                                             const QString &step)
{
    const QString name =
        told.row >= 0 ? view->model()->index(told.row, 0).data(Qt::AccessibleTextRole).toString() : told.name;
    const auto isTold = [&told, &name](const QJsonObject &event) {
        return event.value("event"_L1).toString() == "focus"_L1 && event.value("role"_L1).toString() == told.role
               && event.value("name"_L1).toString() == name;
    };
    QVERIFY2(m_reader.waitForEvent(0, [this, &isTold](const QJsonObject &) {
        const QList<QJsonObject> focus = m_reader.focusEvents();
        return !focus.isEmpty() && isTold(focus.last());
    }),
             qPrintable(step + u": not told of "_s + told.role + u" \""_s + name + u'"'));
    QVERIFY(test::waitForKeysDelivered(window, m_time += 100));
    // The program has told all of the key by now; the look at the screen waits for the
    // reader's bus to have passed it on.
    const QStringList faults = test::ScreenReader::faultsOf(m_reader.objectsOnScreen());
    QVERIFY2(faults.isEmpty(), qPrintable(step + u": "_s + faults.join(u"; "_s)));
    const QList<QJsonObject> focus = m_reader.focusEvents();
    const QJsonObject last = focus.last();
    if (!isTold(last)) {
        // What came before it, to see where the last one came from.
        QStringList before;
        for (qsizetype at = std::max<qsizetype>(0, focus.size() - 5); at < focus.size(); ++at)
            before.append(test::ScreenReader::describe(focus.at(at)));
        QFAIL(qPrintable(step + u": told last of "_s + test::ScreenReader::describe(last)
                         + u" (the last told: "_s + before.join(u", "_s) + u')'));
    }
    const QString fault = test::ScreenReader::faultOf(last);
    QVERIFY2(fault.isEmpty(), qPrintable(step + u": "_s + fault));
    QAccessibleInterface *keys = keysInProgram();
    QVERIFY(keys);
    QCOMPARE(keys->text(QAccessible::Name), name);
}

void TestScreenReaderRowRing::ringIsTold_data()
{
    QTest::addColumn<MakeList>("make");
    // Told as the list takes the keys.
    QTest::addColumn<Told>("first");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("acted");

    const QString reorder = S::order_history_order_card_reorder();
    QTest::newRow("stock cards: DETAILS and REORDER")
        << MakeList([] { return stockList(true); }) << button(u"DETAILS: Oxygen"_s)
        << QList<Step>{{Qt::Key_Right, button(u"REORDER: Oxygen"_s)},
                       {Qt::Key_Left, button(u"DETAILS: Oxygen"_s)},
                       {Qt::Key_Right, button(u"REORDER: Oxygen"_s)},
                       // The next card is met on its first button.
                       {Qt::Key_Down, button(u"DETAILS: Argon"_s)}}
        << u"details 1"_s;
    QTest::newRow("stock list: the row and its cart button")
        << MakeList([] { return stockList(false); }) << row(0)
        << QList<Step>{{Qt::Key_Left, button(u"REORDER: Oxygen"_s)},
                       {Qt::Key_Right, row(0)},
                       {Qt::Key_Left, button(u"REORDER: Oxygen"_s)},
                       {Qt::Key_Down, row(1)}}
        << u"choose 1"_s;
    QTest::newRow("history cards: the card and its button")
        << MakeList([] { return historyList(false); }) << row(1)
        << QList<Step>{{Qt::Key_Down, row(2)}, {Qt::Key_Right, button(reorder)}, {Qt::Key_Home, row(1)}}
        << u"item 1"_s;
    QTest::newRow("history list: the row and its button")
        << MakeList([] { return historyList(true); }) << row(0)
        << QList<Step>{{Qt::Key_Left, button(reorder)}, {Qt::Key_Down, row(1)}, {Qt::Key_Left, button(reorder)}}
        << u"add 1"_s;
    QTest::newRow("scan list: the row and its cart button")
        << MakeList(scanList) << row(0)
        << QList<Step>{{Qt::Key_Left, button(u"REORDER: Argon 4.6"_s)},
                       {Qt::Key_Down, row(1)},
                       {Qt::Key_Left, button(u"REORDER: Argon 4.6"_s)},
                       {Qt::Key_Right, row(1)},
                       {Qt::Key_Up, row(0)},
                       {Qt::Key_Left, button(u"REORDER: Argon 4.6"_s)}}
        << u"cart 0"_s;
}

void TestScreenReaderRowRing::ringIsTold()
{
    QFETCH(MakeList, make);
    QFETCH(Told, first);
    QFETCH(QList<Step>, steps);
    QFETCH(QString, acted);
    const ShownList shown = make();
    QWindow *window = showAndFocus(shown);
    QVERIFY(window);
    verifyToldLast(window, shown.view, first, u"the list takes the keys"_s);
    if (QTest::currentTestFailed())
        return;
    for (qsizetype at = 0; at < steps.size(); ++at) {
        press(window, steps.at(at).key);
        verifyToldLast(window, shown.view, steps.at(at).told, u"step "_s + QString::number(at + 1));
        if (QTest::currentTestFailed())
            return;
    }
    press(window, Qt::Key_Return);
    QTRY_COMPARE(*shown.acted, acted);
    // Qt's bridge loses a key it still holds for the reader when the program ends.
    QVERIFY(test::waitForKeysDelivered(window, m_time += 100));
}

void TestScreenReaderRowRing::detailsTellWhetherTheirCardIsOpen_data()
{
    QTest::addColumn<MakeList>("make");
    QTest::addColumn<QString>("details");
    QTest::newRow("stock card") << MakeList(stockCardsThatOpen) << u"DETAILS: Oxygen"_s;
    QTest::newRow("history order card") << MakeList(historyOrdersThatOpen) << S::order_history_order_header_details();
}

// DETAILS tells whether its card is open, and that it opened or closed; the keys stay on it.
void TestScreenReaderRowRing::detailsTellWhetherTheirCardIsOpen()
{
    QFETCH(MakeList, make);
    QFETCH(QString, details);
    const ShownList shown = make();
    const int row = shown.view->currentIndex().row();
    QWindow *window = showAndFocus(shown);
    QVERIFY(window);
    verifyToldLast(window, shown.view, button(details), u"the list takes the keys"_s);
    if (QTest::currentTestFailed())
        return;
    // The card's head never has the keys itself: it is told through the button.
    QCOMPARE(m_reader.focusEvents().last()["description"_L1].toString(),
             shown.view->model()->index(row, 0).data(Qt::AccessibleTextRole).toString());

    // The states of the object that reports the keys.
    const auto statesOfKeys = [this] {
        QStringList states;
        for (const QJsonValue &object : m_reader.objectsOnScreen()) {
            const QJsonArray all = object["states"_L1].toArray();
            if (all.contains("focused"_L1)) {
                states.append(object["name"_L1].toString());
                for (const QJsonValue &state : all)
                    states.append(state.toString());
            }
        }
        return states;
    };
    QStringList states = statesOfKeys();
    QVERIFY2(states.value(0) == details && states.contains("expandable"_L1) && states.contains("collapsed"_L1)
                 && !states.contains("expanded"_L1),
             qPrintable(states.join(u' ')));

    for (const bool open : {true, false}) {
        const qsizetype seen = m_reader.events().size();
        const int rows = shown.view->model()->rowCount();
        press(window, Qt::Key_Return);
        QVERIFY2(m_reader.waitForEvent(seen,
                                       [open, &details](const QJsonObject &event) {
                                           return event["event"_L1].toString() == "object:state-changed:expanded"_L1
                                                  && event["name"_L1].toString() == details
                                                  && event["detail1"_L1].toInt() == int(open);
                                       }),
                 open ? "not told that the card opened" : "not told that the card closed");
        QVERIFY(open ? shown.view->model()->rowCount() > rows : shown.view->model()->rowCount() < rows);
        QCOMPARE(shown.view->currentIndex().row(), row);
        states = statesOfKeys();
        QVERIFY2(states.value(0) == details && states.contains("expanded"_L1) == open
                     && states.contains("collapsed"_L1) == !open,
                 qPrintable(states.join(u' ')));
        verifyToldLast(window, shown.view, button(details), open ? u"opened"_s : u"closed"_s);
        if (QTest::currentTestFailed())
            return;
    }
}

KESTRIO_TEST_MAIN(TestScreenReaderRowRing)
#include "tst_screen_reader_row_ring.moc"
