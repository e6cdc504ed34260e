#include "order_history/order_history_fixture.h"
#include "stock_management/stock_fixture.h"

#include "app/screen_reader_rows.h"
#include "cart/widgets/cart_delivery_calendar.h"
#include "l10n/s.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "widgets/controls/default_outlined_popup_menu_button.h"
#include "widgets/controls/display_switch_button.h"
#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/menu_button_accessible.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A part of a widget that a screen reader meets, and what takes the part away.
struct GoingPart {
    std::unique_ptr<QWidget> window;
    // The part's accessible, once the window shows.
    std::function<QAccessibleInterface *()> find;
    std::function<void()> takeAway;
};

using MakePart = std::function<GoingPart()>;

QWidget *windowWith(GoingPart &part, QWidget *content)
{
    part.window = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(part.window.get());
    column->addWidget(content);
    return content;
}

QByteArray shown(const QJsonObject &answer)
{
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

SharedRecordList<StockManagementProduct> stockProducts(const QStringList &cylinders)
{
    QList<stock_fixture::Item> items;
    for (const QString &cylinder : cylinders)
        items.append({u"Oxygen"_s, u"M1"_s, cylinder});
    return stock_fixture::groupOf(items).products;
}

// The stock's list of cylinders, with those cylinders, and its model.
std::pair<StockListView *, StockProductListModel *> stockList(GoingPart &part, const QStringList &cylinders)
{
    auto *view = static_cast<StockListView *>(
        windowWith(part, new StockListView(new StockRowDelegate(StockRowDelegate::Mode::list))));
    auto *model = new StockProductListModel(part.window.get());
    model->setProducts(stockProducts(cylinders));
    view->setModel(model);
    return {view, model};
}

// Shows the part's window that high; the part's accessible, or nullptr where the window did
// not show.
QAccessibleInterface *shownAndFound(GoingPart &part, int height)
{
    part.window->resize(600, height);
    part.window->show();
    return QTest::qWaitForWindowExposed(part.window.get()) ? part.find() : nullptr;
}

GoingPart stockRowRemoved()
{
    GoingPart part;
    auto [view, model] = stockList(part, {u"1"_s, u"2"_s, u"3"_s});
    part.find = [view] { return accessibleOf(view)->child(2); };
    part.takeAway = [model] { model->setProducts(stockProducts({u"1"_s})); };
    return part;
}

// As many rows as before, but other cylinders: the row at that place is another.
GoingPart stockRowReplaced()
{
    GoingPart part;
    auto [view, model] = stockList(part, {u"1"_s, u"2"_s, u"3"_s});
    part.find = [view] { return accessibleOf(view)->child(0); };
    part.takeAway = [model] { model->setProducts(stockProducts({u"7"_s, u"8"_s, u"9"_s})); };
    return part;
}

GoingPart stockCardButtonGone()
{
    GoingPart part;
    auto *view = static_cast<StockListView *>(
        windowWith(part, new StockListView(new StockRowDelegate(StockRowDelegate::Mode::cards))));
    auto *model = new StockCardListModel(part.window.get());
    const auto oxygen = stock_fixture::groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s}});
    model->setGroups({oxygen, stock_fixture::groupOf({{u"Argon"_s, u"M2"_s, u"2"_s}})});
    view->setModel(model);
    part.find = [view] {
        QAccessibleInterface *card = accessibleOf(view)->child(1);
        return card ? card->child(0) : nullptr;
    };
    part.takeAway = [model, oxygen] { model->setGroups({oxygen}); };
    return part;
}

// An item row of an opened order card, which goes as the card closes: the rows are replaced
// as a whole.
GoingPart historyItemOfClosedCard()
{
    GoingPart part;
    auto history = std::make_shared<test::HistoryFixture>();
    history->notifier->setSortType(OrderHistorySortType::orderDesc);
    history->emit();
    const QString first = history->state().orderHistory->first().orderNumber;
    history->notifier->toggleExpanded(first);
    auto *view = static_cast<OrderHistoryListView *>(windowWith(part, new OrderHistoryListView));
    auto *model = new OrderHistoryRowsModel(part.window.get());
    model->setState(history->state());
    view->setModel(model);
    // The top gap, the card, its first item.
    part.find = [view] { return accessibleOf(view)->child(2); };
    part.takeAway = [history, model, first] {
        history->notifier->toggleExpanded(first);
        model->setState(history->state());
    };
    return part;
}

GoingPart calendarDayOfTurnedPage()
{
    GoingPart part;
    auto *calendar = static_cast<CartDeliveryCalendar *>(windowWith(part, new CartDeliveryCalendar));
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar->setCurrentPage(2026, 3);
    part.find = [calendar]() -> QAccessibleInterface * {
        // The middle of the month, on no other page.
        const QString name = calendar->locale().toString(QDate(2026, 3, 15), QLocale::LongFormat);
        QAccessibleInterface *days = accessibleOf(calendar->findChild<QTableView *>());
        for (int place = 0; days && place < days->childCount(); ++place) {
            if (days->child(place)->text(QAccessible::Name) == name)
                return days->child(place);
        }
        return nullptr;
    };
    part.takeAway = [calendar] { calendar->showNextMonth(); };
    return part;
}

GoingPart menuEntryOfClosedMenu()
{
    GoingPart part;
    auto *button = static_cast<DefaultOutlinedPopupMenuButton<int> *>(
        windowWith(part, new DefaultOutlinedPopupMenuButton<int>(Qt::white, Qt::black, u"Sort"_s,
                                                                 {{1, u"By date"_s}, {2, u"By name"_s}}, 1,
                                                                 nullptr, nullptr)));
    part.find = [button]() -> QAccessibleInterface * {
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([button] { return MenuButtonAccessible::openMenuOf(button) != nullptr; }))
            return nullptr;
        return accessibleOf(MenuButtonAccessible::openMenuOf(button))->child(1);
    };
    part.takeAway = [button] {
        QPointer<QMenu> menu = MenuButtonAccessible::openMenuOf(button);
        QVERIFY(menu);
        // With a reader listening, Qt's bridge hands the key to the menu once the reader has
        // seen it.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu || !menu->isVisible());
    };
    return part;
}

GoingPart switchSideOfRemovedSwitch()
{
    GoingPart part;
    auto *toggle = static_cast<DisplaySwitchButton *>(windowWith(part, new DisplaySwitchButton(true, [] {})));
    part.find = [toggle] { return accessibleOf(toggle)->child(1); };
    part.takeAway = [toggle] { delete toggle; };
    return part;
}

} // namespace

Q_DECLARE_METATYPE(MakePart)

// A screen reader asks about an object it was told of whenever it gets to it, on a loaded
// machine seconds late: by then the row, the button, the day, the menu's entry or the
// switch's side may be gone. The program answers so, and says nothing of an object that
// stands for nothing (Qt's bridge warns of one, which fails the test).
class TestScreenReaderGone : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::startWithScreenReader(m_reader);
        S::load(u"en"_s);
        // As the program's first dialog does: a calendar shows in one.
        installAccessibleFactory();
    }

    void aPartThatWentIsGone_data();
    void aPartThatWentIsGone();
    void aListsOwnWidgetsAreAmongItsChildren_data();
    void aListsOwnWidgetsAreAmongItsChildren();
    void theReaderFollowsTheKeysAsRowsComeAbove();

private:
    test::ScreenReader m_reader;
};

void TestScreenReaderGone::aPartThatWentIsGone_data()
{
    QTest::addColumn<MakePart>("make");
    QTest::newRow("stock row: rows removed") << MakePart(stockRowRemoved);
    QTest::newRow("stock row: another in its place") << MakePart(stockRowReplaced);
    QTest::newRow("stock card's button: card removed") << MakePart(stockCardButtonGone);
    QTest::newRow("history item: card closed") << MakePart(historyItemOfClosedCard);
    QTest::newRow("calendar day: page turned") << MakePart(calendarDayOfTurnedPage);
    QTest::newRow("menu entry: menu closed") << MakePart(menuEntryOfClosedMenu);
    QTest::newRow("switch side: switch removed") << MakePart(switchSideOfRemovedSwitch);
}

void TestScreenReaderGone::aPartThatWentIsGone()
{
    QFETCH(MakePart, make);
    GoingPart part = make();
    QAccessibleInterface *iface = shownAndFound(part, 500);
    QVERIFY(iface);
    const QString name = iface->text(QAccessible::Name);
    QVERIFY(!name.isEmpty());
    const QString path = test::ScreenReader::pathOf(iface);
    // The reader meets it while it is there.
    const QJsonObject met = m_reader.askAbout(path);
    QVERIFY2(met["name"_L1].toString() == name, shown(met).constData());

    part.takeAway();
    const QJsonObject late = m_reader.askAbout(path);
    QVERIFY2(late["gone"_L1].toBool(), shown(late).constData());
}

void TestScreenReaderGone::aListsOwnWidgetsAreAmongItsChildren_data()
{
    QTest::addColumn<MakePart>("make");
    // The list is what `find` gives.
    QTest::newRow("stock list") << MakePart([] {
        GoingPart part;
        QStringList cylinders;
        for (int cylinder = 1; cylinder <= 60; ++cylinder)
            cylinders.append(QString::number(cylinder));
        auto [view, model] = stockList(part, cylinders);
        Q_UNUSED(model)
        part.find = [view] { return accessibleOf(view); };
        return part;
    });
    QTest::newRow("calendar days") << MakePart([] {
        GoingPart part = calendarDayOfTurnedPage();
        auto *days = part.window->findChild<QTableView *>();
        part.find = [days] { return accessibleOf(days); };
        return part;
    });
}

// The holders of a list's scroll bars name the list as their parent: the list counts them
// among its children, where the reader that climbs from a scroll bar looks for them.
void TestScreenReaderGone::aListsOwnWidgetsAreAmongItsChildren()
{
    QFETCH(MakePart, make);
    GoingPart part = make();
    QAccessibleInterface *list = shownAndFound(part, 300);
    QVERIFY(list);
    const auto *area = qobject_cast<QAbstractScrollArea *>(list->object());
    QVERIFY(area && area->verticalScrollBar());
    const QList<QWidget *> own{area->verticalScrollBar()->parentWidget(), area->horizontalScrollBar()->parentWidget()};
    for (QWidget *holder : own) {
        const QString path = test::ScreenReader::pathOf(accessibleOf(holder));
        const QJsonObject told = m_reader.askAbout(path);
        QVERIFY2(told["parent"_L1].toString() == test::ScreenReader::pathOf(list), shown(told).constData());
        QVERIFY2(told["index"_L1].toInt() >= 0 && told["atIndex"_L1].toString() == path, shown(told).constData());
    }
}

// The keys are on a row as rows come in above it: they follow the row, and the reader, which
// was on the object of the row's old place, is told of the one that has them, which says
// what that row says. Else it would read another cylinder as the one the next key acts on.
void TestScreenReaderGone::theReaderFollowsTheKeysAsRowsComeAbove()
{
    GoingPart part;
    auto [view, model] = stockList(part, {u"1"_s, u"2"_s, u"3"_s});
    view->setCurrentIndex(model->index(0, 0));
    part.window->resize(600, 500);
    part.window->show();
    part.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(part.window.get()));
    view->setFocus(Qt::TabFocusReason);
    const auto toldLastOf = [this](const QString &name) {
        return m_reader.waitForEvent(0, [this, &name](const QJsonObject &) {
            const QList<QJsonObject> focus = m_reader.focusEvents();
            return !focus.isEmpty() && focus.last()["name"_L1].toString() == name;
        });
    };
    QVERIFY(toldLastOf(model->index(0, 0).data(Qt::AccessibleTextRole).toString()));

    model->setProducts(stockProducts({u"0"_s, u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(view->currentIndex().row(), 1);
    const QString keys = test::ScreenReader::pathOf(accessibleOf(view)->child(1));
    QVERIFY2(m_reader.waitForEvent(
                 0,
                 [this, &keys](const QJsonObject &) {
                     return m_reader.focusEvents().last()["id"_L1].toString() == keys;
                 },
                 60000),
             shown(m_reader.focusEvents().last()).constData());
    QCOMPARE(m_reader.askAbout(keys)["name"_L1].toString(),
             model->index(1, 0).data(Qt::AccessibleTextRole).toString());
}

KESTRIO_TEST_MAIN(TestScreenReaderGone)
#include "tst_screen_reader_gone.moc"
