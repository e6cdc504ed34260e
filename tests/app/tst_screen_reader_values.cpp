#include "app/app_window_fixture.h"
#include "app/delivery_addresses.h"
#include "app/screen_reader_rows.h"

#include "cart/widgets/cart_address_drop_down.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "common/bottle_status.h"
#include "common/model/stock_management_sort_type.h"
#include "common/order_history_sort_type.h"
#include "common/widgets/bottle_status_with_label.h"
#include "common/widgets/sort_tool_bar.h"
#include "order_history/widgets/stateful_order_history_page.h"
#include "product_information/widgets/bottle_status_select.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "support/registered_test.h"
#include "support/run_queued.h"
#include "support/screen_reader.h"
#include "support/window_system_keys.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/default_outlined_popup_menu_button_base.h"
#include "widgets/controls/display_switch_button.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A drop-down as its page makes it, kept up to date as its page keeps it.
using MakeValueDropDown = std::function<QComboBox *()>;

// How a reader reads an address the drop-down shows.
QString readAddress(const QString &shipTo)
{
    return shipTo + u", Hafenstraße "_s + shipTo.right(1) + u", 4020 Linz"_s;
}

// The control on a page of the window that tells which of its sides is on, and the sides
// that are on before and after a press.
struct SideSwitch {
    QWidget *control = nullptr;
    QStringList sides;
};
using FindSideSwitch = std::function<SideSwitch(test::AppWindowFixture &)>;

// A page's sort button and the names of its sorts, the one shown first.
using FindSortButton =
    std::function<std::pair<DefaultOutlinedPopupMenuButtonBase *, QStringList>(test::AppWindowFixture &)>;

// The sort bar of the page of that type on that tab of the window.
template <typename Page, typename Sort> SortToolBar<Sort> *sortBarOn(test::AppWindowFixture &app, int tab)
{
    app.tabs->tapTab(tab);
    auto *page = app.window.findChild<Page *>();
    return page ? static_cast<SortToolBar<Sort> *>(page->sortBar()) : nullptr;
}

template <typename Page, typename Sort> SideSwitch viewSwitchOn(test::AppWindowFixture &app, int tab)
{
    SortToolBar<Sort> *bar = sortBarOn<Page, Sort>(app, tab);
    return {bar ? bar->displaySwitch() : nullptr,
            {S::display_switch_card_view(), S::display_switch_list_view()}};
}

template <typename Page, typename Sort>
std::pair<DefaultOutlinedPopupMenuButtonBase *, QStringList> sortButtonOn(test::AppWindowFixture &app,
                                                                          int tab)
{
    SortToolBar<Sort> *bar = sortBarOn<Page, Sort>(app, tab);
    QStringList sorts;
    for (const Sort &sort : Sort::values())
        sorts.append(sort.display(S{}));
    return {bar ? bar->sortButton() : nullptr, sorts};
}

bool isFocus(const QJsonObject &event)
{
    return event.value("event"_L1).toString() == "focus"_L1;
}

} // namespace

Q_DECLARE_METATYPE(MakeValueDropDown)
Q_DECLARE_METATYPE(FindSideSwitch)
Q_DECLARE_METATYPE(FindSortButton)

// What a screen reader is told as the keys change a value or a state: the value a closed
// drop-down shows, the side of a switch that is on, the sort a sort button shows and the
// entries of its opened menu. Each is told as the reader comes to it or as it changes, and
// what the reader was told of last is what the keys act on next.
class TestScreenReaderValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::startWithScreenReader(m_reader);
        S::load(u"en"_s);
    }

    void dropDownTellsItsValue_data();
    void dropDownTellsItsValue();
    void switchTellsWhichSideIsOn_data();
    void switchTellsWhichSideIsOn();
    void sortButtonTellsItsSortAndMenu_data();
    void sortButtonTellsItsSortAndMenu();

private:
    // Presses a key as the window system hands it over.
    void press(QWidget *window, Qt::Key key)
    {
        test::queueKey(window->windowHandle(), QEvent::KeyPress, key, m_time += 100);
        test::queueKey(window->windowHandle(), QEvent::KeyRelease, key, m_time += 50);
    }

    // Waits for a focus event after the first `from` events that `matches`; the event, or an
    // empty object after a failed check.
    QJsonObject waitForFocus(qsizetype from, const std::function<bool(const QJsonObject &)> &matches)
    {
        const auto focusMatching = [&matches](const QJsonObject &event) {
            return isFocus(event) && matches(event);
        };
        // A page that shows many widgets at once keeps the reader busy with their events for a
        // while on a loaded machine; the focus event comes after them.
        if (!m_reader.waitForEvent(from, focusMatching, 30000)) {
            QStringList told;
            for (const QJsonObject &event : m_reader.focusEvents())
                told.append(test::ScreenReader::describe(event));
            qWarning().noquote() << "told of:" << told.join(", "_L1);
            return {};
        }
        const QList<QJsonObject> events = m_reader.events();
        for (qsizetype at = from; at < events.size(); ++at) {
            if (focusMatching(events.at(at)))
                return events.at(at);
        }
        return {};
    }

    // The name of what the keys act on next: the deepest focus child of the accessible of
    // the widget that has the keys.
    static QString nameOfKeys()
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        while (iface && iface->focusChild() && iface->focusChild() != iface)
            iface = iface->focusChild();
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    test::ScreenReader m_reader;
    quint64 m_time = 1000;
};

void TestScreenReaderValues::dropDownTellsItsValue_data()
{
    QTest::addColumn<MakeValueDropDown>("make");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("order amount") << MakeValueDropDown([] {
        auto *dropDown = new AmountDropDown(25);
        dropDown->showAmount(2);
        // The cart line shows the amount chosen.
        QObject::connect(dropDown, &QComboBox::activated, dropDown,
                         [dropDown](int index) { dropDown->showAmount(dropDown->itemData(index).toInt()); });
        return dropDown;
    }) << u"2"_s << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}
                                  << QStringList{u"3"_s, u"4"_s, u"3"_s};
    QTest::newRow("delivery address")
        << MakeValueDropDown([] {
               const QList<CartAddress> addresses = test::threeDeliveryAddresses();
               return new CartAddressDropDown(addresses, addresses.at(1), [](const CartAddress &) {});
           })
        << readAddress(u"000010003"_s) << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Up}
        << QStringList{readAddress(u"000010004"_s), readAddress(u"000010003"_s)};
    QTest::newRow("empties") << MakeValueDropDown([] {
        return new EmptiesAmountDropDown(2, true, [](std::optional<int>) {});
    }) << u"2"_s << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Up}
                             << QStringList{u"1"_s, u"0"_s};
    // Its arrows open the list: only its value as the reader comes to it.
    QTest::newRow("cylinder status") << MakeValueDropDown([] {
        return new BottleStatusSelect(BottleStatus::inUse, [](BottleStatus) {});
    }) << BottleStatusWithLabel::labelText(BottleStatus::inUse)
                                     << QList<Qt::Key>{} << QStringList{};
}

// A closed drop-down tells the value it shows as the reader comes to it, and each value a key
// gives it as the entry the reader is then on; the keys act on that entry's drop-down.
void TestScreenReaderValues::dropDownTellsItsValue()
{
    QFETCH(MakeValueDropDown, make);
    QFETCH(QString, shown);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QStringList, told);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    before->setAccessibleName(u"Before"_s);
    column->addWidget(before);
    QComboBox *dropDown = make();
    dropDown->setParent(&window);
    if (dropDown->accessibleName().isEmpty())
        dropDown->setAccessibleName(u"Value"_s);
    column->addWidget(dropDown);
    window.resize(500, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QVERIFY(test::ScreenReader::waitUntilItTakesTheKeys(window.windowHandle()));

    qsizetype from = m_reader.events().size();
    press(&window, Qt::Key_Tab);
    const QJsonObject arrived = waitForFocus(from, [dropDown](const QJsonObject &event) {
        return event.value("name"_L1).toString() == dropDown->accessibleName();
    });
    QCOMPARE(arrived.value("role"_L1).toString(), u"combo box"_s);
    QCOMPARE(arrived.value("description"_L1).toString(), shown);

    for (qsizetype at = 0; at < keys.size(); ++at) {
        from = m_reader.events().size();
        press(&window, keys.at(at));
        const QString entry = told.at(at);
        const QJsonObject event = waitForFocus(
            from, [&entry](const QJsonObject &e) { return e.value("name"_L1).toString() == entry; });
        QCOMPARE(event.value("role"_L1).toString(), u"list item"_s);
        QVERIFY(event.value("reachable"_L1).toBool());
        QCOMPARE(nameOfKeys(), entry);
        QVERIFY(dropDown->hasFocus());
    }
    // The value stays told when the keys leave and come back.
    from = m_reader.events().size();
    press(&window, Qt::Key_Backtab);
    QVERIFY(!waitForFocus(from, [](const QJsonObject &e) {
                 return e.value("name"_L1) == "Before"_L1;
             }).isEmpty());
    from = m_reader.events().size();
    press(&window, Qt::Key_Tab);
    const QJsonObject again = waitForFocus(from, [dropDown](const QJsonObject &event) {
        return event.value("name"_L1).toString() == dropDown->accessibleName();
    });
    QCOMPARE(again.value("description"_L1).toString(), told.isEmpty() ? shown : told.constLast());
    QCOMPARE(nameOfKeys(), dropDown->accessibleName());
}

void TestScreenReaderValues::switchTellsWhichSideIsOn_data()
{
    QTest::addColumn<FindSideSwitch>("find");
    QTest::newRow("stock view") << FindSideSwitch([](test::AppWindowFixture &app) {
        return viewSwitchOn<StatefulStockManagementPage, StockManagementSortType>(app, 0);
    });
    QTest::newRow("history view") << FindSideSwitch([](test::AppWindowFixture &app) {
        return viewSwitchOn<StatefulOrderHistoryPage, OrderHistorySortType>(app, 1);
    });
    QTest::newRow("cart type") << FindSideSwitch([](test::AppWindowFixture &app) {
        app.tabs->tapTab(3);
        return SideSwitch{app.window.findChild<CartTypeSwitchButton *>(),
                          {S::cart_switch_left_reorder(), S::cart_switch_right_request()}};
    });
}

// A switch tells which side is on as the reader comes to it, and each press tells the side it
// turned on; the keys stay on the switch, which is not made anew.
void TestScreenReaderValues::switchTellsWhichSideIsOn()
{
    QFETCH(FindSideSwitch, find);
    test::AppWindowFixture app;
    QVERIFY(app.show({1280, 800}));
    SideSwitch found;
    QTRY_VERIFY((found = find(app)).control && found.control->isVisible());
    // The page shown builds its parts again once.
    test::runQueued();
    found = find(app);
    QPointer<QWidget> control = found.control;
    QVERIFY(control);
    const QString name = control->accessibleName();
    QVERIFY(test::ScreenReader::waitUntilItTakesTheKeys(app.window.windowHandle()));

    // Told of the switch, then of the side that is on.
    qsizetype from = m_reader.events().size();
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(!waitForFocus(from, [&name](const QJsonObject &event) {
                 return event.value("name"_L1).toString() == name;
             }).isEmpty());
    // The page may lay its bar out anew as it settles: the keys go to the new bar's switch.
    control = QApplication::focusWidget();
    QCOMPARE(control->accessibleName(), name);

    for (const auto &[key, side] :
         {std::pair{Qt::Key_unknown, found.sides.at(0)}, std::pair{Qt::Key_Space, found.sides.at(1)},
          std::pair{Qt::Key_Space, found.sides.at(0)}}) {
        if (key != Qt::Key_unknown) {
            from = m_reader.events().size();
            press(&app.window, key);
        }
        const QJsonObject told = waitForFocus(
            from, [&side](const QJsonObject &event) { return event.value("name"_L1).toString() == side; });
        QCOMPARE(told.value("role"_L1).toString(), u"radio button"_s);
        QVERIFY(told.value("reachable"_L1).toBool());
        QVERIFY(control);
        QVERIFY(control->hasFocus());
        QCOMPARE(nameOfKeys(), side);
        QAccessibleInterface *on = QAccessible::queryAccessibleInterface(control)->focusChild();
        QVERIFY(on && on->state().checked);
        if (key == Qt::Key_unknown) {
            // The side that is on reports the keys, not the switch as well.
            const QStringList faults = test::ScreenReader::faultsOf(m_reader.objectsOnScreen());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
    }
}

void TestScreenReaderValues::sortButtonTellsItsSortAndMenu_data()
{
    QTest::addColumn<FindSortButton>("find");
    QTest::addColumn<Qt::Key>("close");
    const FindSortButton stock = [](test::AppWindowFixture &app) {
        return sortButtonOn<StatefulStockManagementPage, StockManagementSortType>(app, 0);
    };
    const FindSortButton history = [](test::AppWindowFixture &app) {
        return sortButtonOn<StatefulOrderHistoryPage, OrderHistorySortType>(app, 1);
    };
    QTest::newRow("stock, chosen") << stock << Qt::Key_Return;
    QTest::newRow("history, chosen") << history << Qt::Key_Return;
    QTest::newRow("history, closed") << history << Qt::Key_Escape;
}

// A sort button is named by the sort it shows. Its opened menu is found inside it, with the
// entry that has the keys as the one object that reports them; as it closes, the reader is
// told of the button again, with the sort now shown.
void TestScreenReaderValues::sortButtonTellsItsSortAndMenu()
{
    QFETCH(FindSortButton, find);
    QFETCH(Qt::Key, close);
    test::AppWindowFixture app;
    QVERIFY(app.show({1280, 800}));
    std::pair<DefaultOutlinedPopupMenuButtonBase *, QStringList> found;
    QTRY_VERIFY((found = find(app)).first && found.first->isVisible());
    test::runQueued();
    found = find(app);
    QPointer<DefaultOutlinedPopupMenuButtonBase> button = found.first;
    QVERIFY(button);
    const QStringList sorts = found.second;
    QVERIFY(sorts.size() >= 2);
    QVERIFY(test::ScreenReader::waitUntilItTakesTheKeys(app.window.windowHandle()));

    qsizetype from = m_reader.events().size();
    button->setFocus(Qt::TabFocusReason);
    // The page may lay its bar out anew as it settles: the keys go to the new bar's button.
    QVERIFY(!waitForFocus(from, [&sorts](const QJsonObject &event) {
                 return event.value("role"_L1).toString() == "push button"_L1
                        && event.value("name"_L1).toString() == sorts.at(0);
             }).isEmpty());
    button = qobject_cast<DefaultOutlinedPopupMenuButtonBase *>(QApplication::focusWidget());
    QVERIFY(button);

    for (const auto &[key, entry] :
         {std::pair{Qt::Key_Space, sorts.at(0)}, std::pair{Qt::Key_Down, sorts.at(1)}}) {
        from = m_reader.events().size();
        press(&app.window, key);
        const QJsonObject told = waitForFocus(
            from, [&entry](const QJsonObject &event) { return event.value("name"_L1).toString() == entry; });
        QCOMPARE(told.value("role"_L1).toString(), u"menu item"_s);
        QVERIFY(told.value("reachable"_L1).toBool());
        QCOMPARE(nameOfKeys(), entry);
    }
    const QStringList faults = test::ScreenReader::faultsOf(m_reader.objectsOnScreen());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    from = m_reader.events().size();
    press(&app.window, close);
    const QString shown = close == Qt::Key_Return ? sorts.at(1) : sorts.at(0);
    const QJsonObject back = waitForFocus(from, [&shown](const QJsonObject &event) {
        return event.value("role"_L1).toString() == "push button"_L1
               && event.value("name"_L1).toString() == shown;
    });
    QVERIFY(!back.isEmpty());
    // Told last of the button: nothing of the menu comes after.
    const QList<QJsonObject> focus = m_reader.focusEvents();
    QCOMPARE(focus.constLast().value("role"_L1).toString(), u"push button"_s);
    QVERIFY(button);
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(button->label(), shown);
    QCOMPARE(nameOfKeys(), shown);
}

KESTRIO_TEST_MAIN(TestScreenReaderValues)
#include "tst_screen_reader_values.moc"
