/*
 * Exercises MainTabNavigation, which keeps one Navigator page stack per bottom tab under a shared
 * app bar and bottom bar. The tests cover tab titles, icons and navigator keys, the back button
 * that follows the current stack, and keyboard moves across the bar. They also cover back requests
 * from code, keys and mouse, the double-back exit hint, the layout variant chosen by window width,
 * and where the focus lands when tabs change or a side column goes away. Frame nests the
 * navigation inside a DialogHost, ScaffoldMessenger and LayoutState in a shown window. plainItems
 * and itemsWithFields give light tab lists for the widget on its own. useFakeSession and
 * useFakeRepository override container providers, so the full container-built navigation runs on
 * an in-memory store and on a repository whose delivery calls the test answers.
 */
#include "repo/fake_repository_api.h"

#include "api/provider/provider.h"
#include "app/widgets/back_request_filter.h"
#include "app/widgets/bottom_navigation_bar.h"
#include "app/widgets/bottom_navigation_bar_wrapper.h"
#include "app/widgets/main_app_bar.h"
#include "app/widgets/main_tab_navigation.h"
#include "app/widgets/navigator_key_repository.h"
#include "app/widgets/tab_item_widget.h"
#include "common/user_data_notifier.h"
#include "l10n/s.h"
#include "login/repository/login_repository.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/stateful_order_history_page.h"
#include "platform/settings/app_settings.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "platform/storage/memory_secure_store.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "product_information/widgets/bottle_status_select.h"
#include "product_information/widgets/product_information_card.h"
#include "repo/model/repo_product.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"
#include "settings/widgets/stateful_profile_information_widget.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "stock_management/widgets/stock_list_view.h"
#include "support/focus_counter.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/elided_label.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// The root's chain around the tabs: dialogs, snack bars, layout class.
struct Frame {
    // The window is the only top-level widget; dialogs joins it through the layout, and the others
    // through the chain of setContent calls.
    QWidget window;
    DialogHost *dialogs = new DialogHost;
    ScaffoldMessenger *messenger = new ScaffoldMessenger;
    LayoutState *layoutState = new LayoutState;
    MainTabNavigation *tabs = nullptr;

    // The default width of 900 gives the wide layout checked in tabItemFollowsLayoutVariant; 320
    // and 400 give the small one, and at 1300 the side column is shown.
    explicit Frame(MainTabNavigation *navigation, int width = 900)
        : tabs(navigation)
    {
        // No margins, so the tabs get the full width the test passes.
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dialogs);
        dialogs->setContent(messenger);
        messenger->setContent(layoutState);
        layoutState->setContent(tabs);
        // Every test keeps the height at 700 and varies only the width.
        window.resize(width, 700);
        window.show();
    }
};

// The frame's profile entry reads the current user: no keychain in tests.
void useFakeSession(ProviderContainer &container, const QString &folder)
{
    container.overrideWithValue(apiNotifierProvider, makeApiNotifier(AppSettings{}));
    // The login repository keeps its secrets in a MemorySecureStore and its user data in
    // userData.json under the given folder, which the tests take from a QTemporaryDir, removed
    // when the test ends.
    container.overrideWith(loginRepositoryProvider, [folder](ProviderRef &ref) {
        return std::make_shared<LoginRepository>(
            ref.read(apiNotifierProvider), std::make_shared<MemorySecureStore>(),
            [folder] { return std::optional<QString>(folder + u"/userData.json"_s); });
    });
}

QList<MainTabNavigationItem> plainItems()
{
    QList<MainTabNavigationItem> items;
    // Four tabs, Tab 0 to Tab 3, with icon code points 0xE801 to 0xE804; each page is a QLabel
    // built by the factory lambda.
    for (int i = 0; i < 4; ++i) {
        const QString title = u"Tab %1"_s.arg(i);
        items.append({char32_t(0xE801 + i), title, [title] { return new QLabel(title); }, nullptr});
    }
    return items;
}

QWidget *page(const QString &name)
{
    // The object name equals the text, so tests can find the page with findChild or check it by
    // objectName.
    auto *label = new QLabel(name);
    label->setObjectName(name);
    return label;
}

} // namespace

class TestTabsNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Set once for the whole run: the program's theme, Qt's test-mode standard paths, and no
        // animations.
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void mainTabsHaveTitlesIconsAndKeys();
    void titlesKeepTheirBlanksTogether();
    void backButtonFollowsPushesAndPops();
    void backButtonPopsTheCurrentTab();
    void backButtonFromTheKeyboardGivesTheFocusBack();
    void retappingCurrentTabReturnsToFirstPage();
    void tapClearsEveryTime();
    void tabsByKeyboard_data();
    void tabsByKeyboard();
    void backRequest_data();
    void backRequest();
    void backGestures_data();
    void backGestures();
    void backGestureIgnoredWhileDialogOpen();
    void tabTapEmptiesOnlyTheSideColumn();
    void narrowingHandsTheSideColumnsFocusToTheList_data();
    void narrowingHandsTheSideColumnsFocusToTheList();
    void doubleBackToExitShowsHintFirst();
    void tabItemFollowsLayoutVariant();
    void barsHaveTheirSizes();
    void focusStaysWithItsTab();
};

namespace {

QList<MainTabNavigationItem> itemsWithFields()
{
    QList<MainTabNavigationItem> items;
    // Three tabs. On tabs 0 and 2 the page holds two line edits, the first named after the tab
    // title (Tab 0, Tab 2) and the second named side; focusStaysWithItsTab finds them by these
    // names.
    for (int i = 0; i < 3; ++i) {
        const QString title = u"Tab %1"_s.arg(i);
        // The middle tab has nothing to focus, as a page still loading.
        items.append({char32_t(0xE801 + i), title,
                      [title, i]() -> QWidget * {
                          if (i == 1)
                              return new QLabel(title);
                          auto *page = new QWidget;
                          auto *column = new QVBoxLayout(page);
                          for (const QString &name : {title, u"side"_s}) {
                              auto *field = new QLineEdit;
                              field->setObjectName(name);
                              column->addWidget(field);
                          }
                          return page;
                      },
                      nullptr});
    }
    return items;
}

// The real repository and stock state over a backend the test answers.
std::pair<std::shared_ptr<test::FakeRepositoryApi>, std::shared_ptr<StockManagementNotifier>>
useFakeRepository(ProviderContainer &container)
{
    // The fake API records delivery calls and lets the test answer them; the error callback passed
    // to the repository ignores every error.
    auto api = std::make_shared<test::FakeRepositoryApi>();
    auto documents = std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents());
    auto repository = std::make_shared<ProductRepository>(
        api, documents, [](const QString &, UserTaskType, UserApiErrorType) {}, RepositoryTiming::products());
    container.overrideWithValue(productRepositoryProvider, repository);
    // The stock notifier is built over this repository and over a UserDataNotifier given nullptr.
    // Callers set both overrides before building MainTabNavigation from the container, so its
    // pages read these instances.
    auto stock =
        std::make_shared<StockManagementNotifier>(repository, std::make_shared<UserDataNotifier>(nullptr));
    container.overrideWithValue(stockManagementNotifierProvider, stock);
    // Returns the API, so the test can answer deliveries, and the stock, so it can inspect the
    // stock state.
    return {api, stock};
}

} // namespace

// A click on another tab takes the focus out of the page left, without handing it to the
// app bar on the way; coming back gives the page its focus again.
void TestTabsNavigation::focusStaysWithItsTab()
{
    // A plain button serves as the app bar's action; the FocusCounter on it must read 0 at every
    // check, so no switch hands it the focus.
    auto *action = new QPushButton(u"Profile"_s);
    auto *tabs = new MainTabNavigation(itemsWithFields(), action);
    Frame frame(tabs);
    QVERIFY(QTest::qWaitForWindowActive(&frame.window));
    // Tab 0's first line edit, found by the title name set in itemsWithFields.
    auto *first = tabs->findChild<QLineEdit *>(u"Tab 0"_s);
    QVERIFY(first);
    test::FocusCounter profile(action);
    // Nothing chosen yet: the window, activated again, gives the focus to no control.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&frame.window);
    QTRY_VERIFY(frame.window.isActiveWindow());
    // processEvents lets any focus change caused by the activation happen before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(profile.count, 0);
    QVERIFY(!first->hasFocus());

    // As the side column of a highlighted row, a focused control goes when the tab is left.
    auto *side = tabs->navigatorAt(0)->findChild<QLineEdit *>(u"side"_s);
    QVERIFY(side);
    // Hiding the side field on every tab tap mirrors the page emptying its side column, so the
    // control holding the focus vanishes as tab 0 is left.
    connect(tabs, &MainTabNavigation::tabTapped, side, [side] { side->hide(); });
    side->setFocus();
    QTRY_VERIFY(side->hasFocus());

    QTest::mouseClick(tabs->bottomBar()->item(1), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(profile.count, 0);
    QVERIFY(!first->hasFocus());
    // Tab 1 is a label only, so the focus may be nowhere, on the navigation itself, or inside tab
    // 1's navigator; the failure message prints the focused widget's class, or none.
    const QWidget *now = QApplication::focusWidget();
    QVERIFY2(now == nullptr || now == tabs || tabs->navigatorAt(1)->isAncestorOf(now),
             now ? now->metaObject()->className() : "none");

    // The control that had the focus is gone: nothing has it.
    QTest::mouseClick(tabs->bottomBar()->item(0), Qt::LeftButton);
    // Back on tab 0, the hidden side field cannot take the focus again and first was never
    // focused, so first stays without it.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(profile.count, 0);
    QVERIFY(!first->hasFocus());

    // Left with the focus in a control that stays, the tab has it again on return.
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    // The round trip goes through tab 2, whose page also has fields; first must lose the focus on
    // leaving and get it back on return.
    QTest::mouseClick(tabs->bottomBar()->item(2), Qt::LeftButton);
    QVERIFY(!first->hasFocus());
    QTest::mouseClick(tabs->bottomBar()->item(0), Qt::LeftButton);
    QTRY_VERIFY(first->hasFocus());
    QCOMPARE(profile.count, 0);
}

void TestTabsNavigation::mainTabsHaveTitlesIconsAndKeys()
{
    // Built from the container, so the program's own four tabs, pages and profile action are
    // tested rather than plainItems.
    ProviderContainer container;
    QTemporaryDir dir;
    useFakeSession(container, dir.path());
    auto *tabs = new MainTabNavigation(container);
    Frame frame(tabs);

    const QStringList titles{S::bottom_bar_stock_management_tab_title(),
                             S::bottom_bar_order_history_tab_title(), S::bottom_bar_scan_tab_title(),
                             S::bottom_bar_cart_tab_title()};
    // The localized titles are pinned to their English texts, so the run depends on the English
    // strings.
    QCOMPARE(titles, (QStringList{u"Stock Management"_s, u"Order history"_s, u"Scan"_s, u"Cart"_s}));
    // Icon code points by tab index: stock 0xE803, history 0xE801, scan 0xE802, cart 0xE804.
    const QList<char32_t> icons{0xE803, 0xE801, 0xE802, 0xE804};
    const std::shared_ptr<NavigatorKeyRepository> keys = container.read(navigatorKeyProvider);
    QCOMPARE(tabs->items().size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->items().at(i).title, titles.at(i));
        QCOMPARE(tabs->items().at(i).icon, icons.at(i));
        TabItemWidget *entry = tabs->bottomBar()->item(i);
        QCOMPARE(entry->icon(), icons.at(i));
        // The icon label shows the code point as one character built by QString::fromUcs4.
        QCOMPARE(entry->iconLabel()->text(), QString::fromUcs4(&icons.at(i), 1));
        QCOMPARE(entry->isSelected(), i == 0);
        // Navigator key i points at tab i's navigator, so code holding a key reaches that tab's
        // stack.
        QCOMPARE(keys->getNavigatorKey(i)->currentNavigator(), tabs->navigatorAt(i));
        // Each tab starts on its own page.
        QCOMPARE(tabs->navigatorAt(i)->depth(), 1);
    }
    QCOMPARE(tabs->currentIndex(), 0);
    // Titled with the tab's title once opened: the pages after the first are made then.
    for (int i = 0; i < 4; ++i) {
        // tapTab is called on each index in turn, including 0, which is already current.
        tabs->tapTab(i);
        // The cart opens on its REORDER | REQUEST switch rather than a titled header.
        if (i == 3)
            continue;
        QVERIFY(tabs->navigatorAt(i)->currentPage()->findChildren<QLabel *>().size() >= 1);
        // The history and scan pages have headers of their own.
        const QString heading = i == 1 ? u"Order History"_s : i == 2 ? S::scan_page_header() : titles.at(i);
        bool titled = false;
        for (QLabel *label : tabs->navigatorAt(i)->currentPage()->findChildren<QLabel *>())
            titled = titled || label->text() == heading;
        QVERIFY(titled);
    }
    // The container-built navigation puts a StatefulProfileInformationWidget in the app bar as its
    // action.
    QVERIFY(qobject_cast<StatefulProfileInformationWidget *>(tabs->appBar()->action()));

    // A frame made later (after log-out and log-in) finds its navigators under the same keys.
    const std::shared_ptr<NavigatorKey> firstKey = keys->getNavigatorKey(0);
    // A second navigation is made over the same container. Key 0 is the same object, and its
    // navigator is now the new frame's, so keys follow the newest frame.
    auto *again = new MainTabNavigation(container);
    Frame second(again);
    QCOMPARE(keys->getNavigatorKey(0), firstKey);
    QCOMPARE(firstKey->currentNavigator(), again->navigatorAt(0));
    QCOMPARE(again->currentIndex(), 0);
}

void TestTabsNavigation::titlesKeepTheirBlanksTogether()
{
    // Each blank becomes a no-break space on its own, so two blanks give two no-break spaces and
    // the string keeps its length.
    QCOMPARE(TabItemWidget::withNoBreakSpaces(u"Stock Management"_s), u"Stock\u00A0Management"_s);
    QCOMPARE(TabItemWidget::withNoBreakSpaces(u"a b  c"_s), u"a\u00A0b\u00A0\u00A0c"_s);
    // The ellipsized entry stores the title already converted and shows it on at most one line.
    std::unique_ptr<TabItemWidget> entry(TabItemWidget::ellipsized(false, u"Stock Management"_s, 0xE803));
    QCOMPARE(entry->title(), u"Stock\u00A0Management"_s);
    QCOMPARE(entry->titleLabel()->maxLines(), 1);

    // In the narrow layout the title is cut, never wrapped.
    ProviderContainer container;
    QTemporaryDir dir;
    useFakeSession(container, dir.path());
    auto *tabs = new MainTabNavigation(container);
    // At 320 wide the entry takes the small variant, where titles have the least room.
    Frame frame(tabs, 320);
    QCOMPARE(toString(tabs->bottomBar()->item(0)->variant()), toString(LayoutVariant::small));
    // ElidedLabel::lines, given the entry's title, its font, 1 and 40, must return exactly one
    // line.
    const QStringList lines = ElidedLabel::lines(tabs->bottomBar()->item(0)->title(),
                                                 tabs->bottomBar()->item(0)->titleLabel()->textFont(), 1, 40);
    QCOMPARE(lines.size(), 1);
}

void TestTabsNavigation::backButtonFollowsPushesAndPops()
{
    // plainItems with no app bar action: the navigation works here without a container.
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    // leading() is the app bar's back button; it is null while the current stack holds only its
    // first page.
    QVERIFY(!tabs->leading());

    tabs->navigatorAt(0)->push(page(u"product"_s));
    // QTRY_VERIFY polls and lets events run until the button appears; it must then also be
    // visible.
    QTRY_VERIFY(tabs->leading());
    QVERIFY(tabs->leading()->isVisible());

    // Another tab with nothing pushed has no back button; coming back brings it again.
    tabs->tapTab(1);
    // The button reflects the current tab's stack: tab 1 has depth 1, and tab 0 still has its
    // pushed page on return.
    QVERIFY(!tabs->leading());
    tabs->tapTab(0);
    QVERIFY(tabs->leading());

    // pop reports success here because a page was pushed.
    QVERIFY(tabs->navigatorAt(0)->pop());
    QTRY_VERIFY(!tabs->leading());
}

void TestTabsNavigation::backButtonPopsTheCurrentTab()
{
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    // Two pushes make depth 3; each click on the back button pops one page of tab 0.
    tabs->navigatorAt(0)->push(page(u"a"_s));
    tabs->navigatorAt(0)->push(page(u"b"_s));
    QTRY_VERIFY(tabs->leading());
    auto *button = qobject_cast<QAbstractButton *>(tabs->leading());
    QVERIFY(button);
    button->click();
    QCOMPARE(tabs->navigatorAt(0)->depth(), 2);
    QCOMPARE(tabs->navigatorAt(0)->currentPage()->objectName(), u"a"_s);
    QTRY_VERIFY(tabs->leading());
    // leading() is looked up again rather than reusing button, so no pointer is held across the
    // pop.
    qobject_cast<QAbstractButton *>(tabs->leading())->click();
    QCOMPARE(tabs->navigatorAt(0)->depth(), 1);
    // At depth 1 the button goes away.
    QTRY_VERIFY(!tabs->leading());
}

// Return on the back button leaves the keyboard where it was on the page the pop
// uncovers, not nowhere with the button gone.
void TestTabsNavigation::backButtonFromTheKeyboardGivesTheFocusBack()
{
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    // The window must be active for setFocus and hasFocus to work with real keyboard focus.
    QApplication::setActiveWindow(&frame.window);
    QVERIFY(QTest::qWaitForWindowActive(&frame.window));
    auto *list = new QLineEdit;
    auto *first = new QWidget;
    (new QVBoxLayout(first))->addWidget(list);
    // The first pushed page holds a line edit that takes the focus before the product page covers
    // it.
    tabs->navigatorAt(0)->push(first);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    tabs->navigatorAt(0)->push(page(u"product"_s));
    QTRY_VERIFY(tabs->leading());
    auto *button = qobject_cast<QAbstractButton *>(tabs->leading());
    QVERIFY(button);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());

    // Space on the focused button clicks it, which pops the product page.
    QTest::keyClick(button, Qt::Key_Space);

    QCOMPARE(tabs->navigatorAt(0)->currentPage(), first);
    // The focus returns to the edit on the uncovered page instead of being lost with the removed
    // button.
    QTRY_VERIFY(list->hasFocus());
}

void TestTabsNavigation::retappingCurrentTabReturnsToFirstPage()
{
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    tabs->navigatorAt(0)->push(page(u"zero"_s));
    tabs->tapTab(1);
    tabs->navigatorAt(1)->push(page(u"a"_s));
    tabs->navigatorAt(1)->push(page(u"b"_s));
    // Tab 0 now has depth 2 and tab 1 has depth 3 after its two pushes.
    QCOMPARE(tabs->navigatorAt(1)->depth(), 3);

    // Spies on currentIndexChanged to tell a re-tap, which does not change the index, from a
    // switch.
    QSignalSpy changed(tabs, &MainTabNavigation::currentIndexChanged);
    QTest::mouseClick(tabs->bottomBar()->item(1), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 1);
    // A click on the tab already current pops its stack to the first page without changing the
    // index.
    QCOMPARE(tabs->navigatorAt(1)->depth(), 1);
    QCOMPARE(changed.size(), 0);
    QTRY_VERIFY(!tabs->leading());
    // Switching tabs leaves the other tab's pages alone.
    QCOMPARE(tabs->navigatorAt(0)->depth(), 2);
    QTest::mouseClick(tabs->bottomBar()->item(0), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->navigatorAt(0)->depth(), 2);
    // Only the switch to tab 0 changes the index, and it does so once.
    QCOMPARE(changed.size(), 1);
    QVERIFY(tabs->bottomBar()->item(0)->isSelected());
    QVERIFY(!tabs->bottomBar()->item(1)->isSelected());
}

void TestTabsNavigation::tapClearsEveryTime()
{
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    // tabTapped carries the tab index as its first argument.
    QSignalSpy tapped(tabs, &MainTabNavigation::tabTapped);
    // The first click is on tab 0, which is already current, and it still counts as a tap.
    QTest::mouseClick(tabs->bottomBar()->item(0), Qt::LeftButton);
    QTest::mouseClick(tabs->bottomBar()->item(2), Qt::LeftButton);
    QCOMPARE(tapped.size(), 2);
    QCOMPARE(tapped.at(0).first().toInt(), 0);
    QCOMPARE(tapped.at(1).first().toInt(), 2);
    // A back request switching tabs is not a tap.
    tabs->onBackRequest();
    // From tab 2 with nothing pushed, the back request switches to tab 0, as the scan row of
    // backRequest also shows, yet tabTapped stays at 2 calls.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tapped.size(), 2);
}

void TestTabsNavigation::tabsByKeyboard_data()
{
    // Each row gives the starting tab, the keys pressed on the focused entry, their modifiers, and
    // the tab expected after.
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("tabAfter");

    // Right and Left move one tab and stop at the ends; Home and End jump to the first and last
    // tab; Ctrl+Tab and Ctrl+Shift+Tab wrap around.
    QTest::newRow("right, right") << 0 << QList<int>{Qt::Key_Right, Qt::Key_Right} << Qt::KeyboardModifiers()
                                  << 2;
    QTest::newRow("left stops at the first")
        << 1 << QList<int>{Qt::Key_Left, Qt::Key_Left} << Qt::KeyboardModifiers() << 0;
    QTest::newRow("right stops at the last")
        << 3 << QList<int>{Qt::Key_Right} << Qt::KeyboardModifiers() << 3;
    // This row presses End only, so tab 1 goes to 3.
    QTest::newRow("end, then home") << 1 << QList<int>{Qt::Key_End} << Qt::KeyboardModifiers() << 3;
    QTest::newRow("home") << 2 << QList<int>{Qt::Key_Home} << Qt::KeyboardModifiers() << 0;
    QTest::newRow("ctrl+tab goes round")
        << 3 << QList<int>{Qt::Key_Tab} << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("ctrl+shift+tab goes back round")
        << 0 << QList<int>{Qt::Key_Backtab} << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << 3;
}

// The bar is one stop of the tab chain (the selected tab, with a name for assistive
// tools); the arrows switch tabs as a desktop tab bar does, and the focus follows.
void TestTabsNavigation::tabsByKeyboard()
{
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, tabAfter);

    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    QVERIFY(QTest::qWaitForWindowActive(&frame.window));
    // onItemTapped(start) runs before the spy is made, so selecting the start tab is not counted
    // as a tap.
    tabs->onItemTapped(start);
    QSignalSpy tapped(tabs, &MainTabNavigation::tabTapped);
    BottomNavigationBar *bar = tabs->bottomBar();
    for (int i = 0; i < bar->count(); ++i) {
        // Accessible names use the no-break form of the title, for example Tab 0 with its blank as
        // U+00A0.
        QCOMPARE(bar->item(i)->accessibleName(), TabItemWidget::withNoBreakSpaces(u"Tab %1"_s.arg(i)));
        // TabFocus is set on the selected entry alone.
        QCOMPARE(bool(bar->item(i)->focusPolicy() & Qt::TabFocus), i == start);
    }
    // Tab reaches the bar at the selected entry.
    frame.window.setFocus();
    // At most 20 Tab presses are sent starting from the window, so a chain that never reaches the
    // bar ends in the QCOMPARE failure rather than an endless loop.
    for (int i = 0; i < 20 && QApplication::focusWidget() != bar->item(start); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &frame.window,
                        Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar->item(start));

    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QCOMPARE(tabs->currentIndex(), tabAfter);
    QCOMPARE(bar->currentIndex(), tabAfter);
    QCOMPARE(QApplication::focusWidget(), bar->item(tabAfter));
    // No tap is counted when the tab stays, as in the right-stops-at-the-last row where 3 stays 3.
    QCOMPARE(tapped.isEmpty(), tabAfter == start);

    // Enter and Space on the selected tab tap it: back to its first page.
    Navigator *navigator = tabs->navigatorAt(tabAfter);
    // canPop turns true after the push and false once the tap has emptied the stack.
    navigator->push(page(u"pushed"_s));
    QTRY_VERIFY(navigator->canPop());
    QTest::keyClick(bar->item(tabAfter), Qt::Key_Return);
    QTRY_VERIFY(!navigator->canPop());
    navigator->push(page(u"pushed again"_s));
    QTRY_VERIFY(navigator->canPop());
    QTest::keyClick(bar->item(tabAfter), Qt::Key_Space);
    QTRY_VERIFY(!navigator->canPop());
}

void TestTabsNavigation::backRequest_data()
{
    // Columns: the tab to start on, the pages to push there, the tab and depth expected after, and
    // whether the request is let through.
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("pushed");
    QTest::addColumn<int>("tabAfter");
    QTest::addColumn<int>("depthAfter");
    QTest::addColumn<bool>("letThrough");

    // The rows cover popping on the first tab, switching from scan to the first tab when nothing
    // is pushed, popping on the cart without switching, and letting the request through on the
    // first tab with nothing to pop.
    QTest::newRow("first tab, page open: pop") << 0 << 1 << 0 << 1 << false;
    QTest::newRow("first tab, two pages: pop one") << 0 << 2 << 0 << 2 << false;
    QTest::newRow("scan tab, nothing to pop: first tab") << 2 << 0 << 0 << 1 << false;
    QTest::newRow("cart tab, page open: pop, stay") << 3 << 1 << 3 << 1 << false;
    QTest::newRow("first tab, nothing to pop: let through") << 0 << 0 << 0 << 1 << true;
}

void TestTabsNavigation::backRequest()
{
    QFETCH(int, tab);
    QFETCH(int, pushed);
    QFETCH(int, tabAfter);
    QFETCH(int, depthAfter);
    QFETCH(bool, letThrough);

    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    // tapTab(0) on the current tab is a re-tap, harmless before any push.
    tabs->tapTab(tab);
    for (int i = 0; i < pushed; ++i)
        tabs->navigatorAt(tab)->push(page(u"p%1"_s.arg(i)));
    QSignalSpy through(tabs, &MainTabNavigation::backRequestLetThrough);

    // onBackRequest returns true in the let-through row and false in the others, and
    // backRequestLetThrough fires once when it returns true.
    QCOMPARE(tabs->onBackRequest(), letThrough);
    QCOMPARE(tabs->currentIndex(), tabAfter);
    // The depth is read on the tab reached after the request; in the scan row that is tab 0 with
    // its single page.
    QCOMPARE(tabs->navigatorAt(tabAfter)->depth(), depthAfter);
    QCOMPARE(through.size(), letThrough ? 1 : 0);
    // The desktop keeps the window open.
    QVERIFY(frame.window.isVisible());
    // Double back to exit is left off here, so no hint is shown.
    QVERIFY(!tabs->isExitSnackBarVisible());
    QVERIFY(!frame.messenger->currentSnackBar());
}

void TestTabsNavigation::backGestures_data()
{
    // gesture picks the input sent below: 0 Escape, 1 Alt+Left, 2 the mouse Back button.
    QTest::addColumn<int>("gesture");
    QTest::addColumn<bool>("switchesTabs");
    // Escape only closes or pops; the full back rule belongs to the Back gestures.
    QTest::newRow("Escape") << 0 << false;
    QTest::newRow("Alt+Left") << 1 << true;
    QTest::newRow("mouse Back button") << 2 << true;
}

void TestTabsNavigation::backGestures()
{
    QFETCH(int, gesture);
    QFETCH(bool, switchesTabs);
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    tabs->tapTab(2);
    // Gives the target strong focus and the focus itself, then sends the chosen gesture to it.
    const auto send = [gesture](QWidget *target) {
        target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus();
        switch (gesture) {
        case 0:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case 1:
            QTest::keyClick(target, Qt::Key_Left, Qt::AltModifier);
            break;
        case 2:
            QTest::mouseClick(target, Qt::BackButton);
            break;
        }
    };
    // A page pushed inside the tab is popped by every gesture.
    tabs->navigatorAt(2)->push(page(u"pushed"_s));
    QCOMPARE(tabs->navigatorAt(2)->depth(), 2);
    // First send: a pushed page exists, so each gesture pops it and the current tab stays 2.
    send(tabs->navigatorAt(2)->currentPage());
    QCOMPARE(tabs->navigatorAt(2)->depth(), 1);
    QCOMPARE(tabs->currentIndex(), 2);

    QWidget *target = tabs->navigatorAt(2)->currentPage();
    // Second send, at tab 2's first page with nothing to pop: the row's switchesTabs decides
    // whether the tab becomes 0.
    send(target);
    QCOMPARE(tabs->currentIndex(), switchesTabs ? 0 : 2);
    QVERIFY(frame.window.isVisible());

    // Plain Left and other keys are no back request.
    tabs->tapTab(2);
    // target is still tab 2's first page, shown again after tapTab(2).
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Escape, Qt::ControlModifier);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 2);
}

void TestTabsNavigation::backGestureIgnoredWhileDialogOpen()
{
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    tabs->tapTab(1);
    auto *dialog = new QLabel(u"dialog"_s);
    dialog->setFocusPolicy(Qt::StrongFocus);
    frame.dialogs->openDialog(dialog);
    QCOMPARE(frame.dialogs->dialogCount(), 1);
    tabs->navigatorAt(1)->currentPage()->setFocusPolicy(Qt::StrongFocus);
    // With a dialog open in the frame's host, Alt+Left on tab 1's first page would otherwise
    // switch to tab 0, the rule backRequest checks for a tab other than the first.
    QTest::keyClick(tabs->navigatorAt(1)->currentPage(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 1);
}

// A tap on the bottom bar empties the side column, also on the current tab, and the
// list keeps its highlighted row; the back request's switch to the first tab is no tap.
void TestTabsNavigation::tabTapEmptiesOnlyTheSideColumn()
{
    ProviderContainer container;
    QTemporaryDir dir;
    useFakeSession(container, dir.path());
    // The real repository and stock notifier run over the fake API, so the stock tab loads what
    // the test answers.
    const auto [api, stock] = useFakeRepository(container);

    QList<DeliveryElement> elements;
    QList<FullProduct> products;
    // Two deliveries with cylinders 1 and 2 and material numbers M1 and M2. Each FullProduct is
    // built from the same element and the order id the repository generates, so its uniqueOrderID
    // matches a stock row.
    for (const QString &cylinder : {u"1"_s, u"2"_s}) {
        DeliveryElement element;
        element.materialNumber = u"M"_s + cylinder;
        element.materialName = u"Gas "_s + cylinder;
        element.cylinderNumber = cylinder;
        element.direction = true;
        elements.append(element);
        products.append(FullProduct::fromRepoProductAndProductDocumentation(
            RepoProduct(element, ProductRepository::generateOrderID(element)), std::nullopt));
    }
    auto *tabs = new MainTabNavigation(container);
    // At 1300 wide the two-pane layout with its side column is used.
    Frame frame(tabs, 1300);
    // The navigation asks for deliveries on its own; the test waits for that call before answering
    // it.
    QTRY_VERIFY(!api->deliveryCalls.isEmpty());
    api->answerDeliveries(DeliveryResult::ok(DeliveryData{elements}));
    // The two material numbers give two material groups.
    QTRY_VERIFY(stock->state().materialGroups && stock->state().materialGroups->size() == 2);
    const std::shared_ptr<ProductInfomationNotifier> information =
        container.read(productInformationNotifierProvider);
    // Returns the order id of the first selected stock product, or empty when none is selected.
    const auto highlighted = [&stock] {
        for (const StockManagementMaterialGroup &group : *stock->state().materialGroups) {
            for (const StockManagementProduct &product : group.products) {
                if (product.selected())
                    return product.uniqueOrderId();
            }
        }
        return QString();
    };
    // Returns the order id of the product the information notifier holds, or empty when it holds
    // none.
    const auto shown = [&information] {
        return information->state() ? information->state()->uniqueOrderID() : QString();
    };

    // A stock row chosen, as the page does it in the two-pane layout.
    const QString first = products.at(0).uniqueOrderID();
    stock->setSelected(first);
    information->setProduct(products.at(0));

    QTest::mouseClick(tabs->bottomBar()->item(2), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(shown(), QString());
    QCOMPARE(highlighted(), first);
    // Back on the stock tab the column shows the description; the row stays highlighted.
    QTest::mouseClick(tabs->bottomBar()->item(0), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 0);
    // processEvents lets anything queued by the switch run before checking that the column stays
    // empty.
    QCoreApplication::processEvents();
    QCOMPARE(shown(), QString());
    QCOMPARE(highlighted(), first);

    // A tap on the tab already shown empties the column as well.
    information->setProduct(products.at(0));
    QTest::mouseClick(tabs->bottomBar()->item(0), Qt::LeftButton);
    QCOMPARE(shown(), QString());
    QCOMPARE(highlighted(), first);

    // The back request keeps what the column shows (here a product the history tab chose).
    tabs->tapTab(1);
    information->setProduct(products.at(1));
    // From tab 1 with nothing pushed, onBackRequest returns false and switches to tab 0 without
    // emptying the column.
    QVERIFY(!tabs->onBackRequest());
    QCOMPARE(tabs->currentIndex(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(shown(), products.at(1).uniqueOrderID());
    QCOMPARE(highlighted(), first);
}

void TestTabsNavigation::narrowingHandsTheSideColumnsFocusToTheList_data()
{
    // One row per tab with a side column to test; the scan tab, index 2, is left out.
    QTest::addColumn<int>("tab");
    QTest::newRow("stock") << 0;
    QTest::newRow("order history") << 1;
    // The cart names no list: the main column's first control takes the keyboard. (The scan
    // page's column holds no control until a code is read: its test reads some first.)
    QTest::newRow("cart") << 3;
}

// With the keyboard in the side column's details, a window narrowed until the column goes
// away gives the focus to the list whose row the column showed (on the pages that have one,
// else to the main column), not to the control after the column in the chain (the app
// bar's profile entry, where Space opens the settings).
void TestTabsNavigation::narrowingHandsTheSideColumnsFocusToTheList()
{
    QFETCH(int, tab);
    ProviderContainer container;
    QTemporaryDir dir;
    useFakeSession(container, dir.path());
    const auto [api, stock] = useFakeRepository(container);

    DeliveryElement element;
    element.materialNumber = u"102532101"_s;
    element.materialName = u"Argon 4.6"_s;
    element.cylinderNumber = u"C1"_s;
    element.orderNumber = u"O1"_s;
    element.deliveryDate = u"20240102"_s;
    element.direction = true;
    const FullProduct product = FullProduct::fromRepoProductAndProductDocumentation(
        RepoProduct(element, ProductRepository::generateOrderID(element)), std::nullopt);

    auto *tabs = new MainTabNavigation(container);
    // At 1300 wide the side column is shown; the window is made active so focus calls take effect.
    Frame frame(tabs, 1300);
    QApplication::setActiveWindow(&frame.window);
    QVERIFY(QTest::qWaitForWindowActive(&frame.window));
    QTRY_VERIFY(!api->deliveryCalls.isEmpty());
    // The single delivery gives one material group.
    api->answerDeliveries(DeliveryResult::ok(DeliveryData{{element}}));
    QTRY_VERIFY(stock->state().materialGroups && stock->state().materialGroups->size() == 1);

    tabs->tapTab(tab);
    Navigator *navigator = tabs->navigatorAt(tab);
    QWidget *list = nullptr;
    // Stock waits until its page shows the card view, which is the list that must receive the
    // focus; history uses its page's list().
    if (tab == 0) {
        auto *page = navigator->findChild<StatefulStockManagementPage *>();
        QVERIFY(page);
        QTRY_COMPARE(page->currentContent(), page->cardView());
        list = page->cardView();
    } else if (tab == 1) {
        auto *page = navigator->findChild<StatefulOrderHistoryPage *>();
        QVERIFY(page);
        list = page->list();
    }
    // The tab's PageLayoutBuilder holds the main and side children; the side one must be visible
    // before the test focuses into it.
    auto *builder = navigator->findChild<PageLayoutBuilder *>();
    QVERIFY(builder && builder->sideChild());
    QTRY_VERIFY(builder->sideChild()->isVisible());

    // The row's product in the side column, the keyboard on a control of its card; on the
    // cart page on the column's first control.
    QWidget *detail = nullptr;
    if (list) {
        // Setting a product on the information notifier fills the side column with a
        // ProductInformationCard, whose status select takes the focus.
        container.read(productInformationNotifierProvider)->setProduct(product);
        QTRY_VERIFY(builder->sideChild()->findChild<ProductInformationCard *>());
        detail = builder->sideChild()->findChild<ProductInformationCard *>()->statusSelect();
    } else {
        // The cart fills its column once shown.
        const auto firstControl = [&builder]() -> QWidget * {
            // Returns the first child of the side column that takes Tab focus and is visible and
            // enabled, or null while the column is still empty.
            const QList<QWidget *> controls = builder->sideChild()->findChildren<QWidget *>();
            const auto first = std::find_if(controls.begin(), controls.end(), [](const QWidget *w) {
                return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled();
            });
            return first != controls.end() ? *first : nullptr;
        };
        QTRY_VERIFY(firstControl());
        detail = firstControl();
    }
    QTRY_VERIFY(detail->isVisible());
    detail->setFocus();
    QTRY_VERIFY(detail->hasFocus());
    // The app bar's action is the profile entry; its focus counter must stay at 0 through the
    // resize.
    test::FocusCounter profile(tabs->appBar()->action());

    // At 480 wide the side column, which holds the focused control, is hidden.
    frame.window.resize(480, 700);

    QTRY_VERIFY(!builder->sideChild()->isVisible());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The focus must land inside the main column, and on the list itself on the stock and history
    // tabs.
    QVERIFY2(focus == builder->mainChild() || builder->mainChild()->isAncestorOf(focus),
             focus->metaObject()->className());
    if (list)
        QCOMPARE(focus, list);
    QCOMPARE(profile.count, 0);
}

void TestTabsNavigation::doubleBackToExitShowsHintFirst()
{
    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs);
    // Turned on here only; backRequest checks that without it no hint shows.
    tabs->setDoubleBackToExit(true);
    QVERIFY(!tabs->isExitSnackBarVisible());

    // First request at tab 0 with nothing to pop: it is not let through, and the hint is shown for
    // 2000 ms instead.
    QVERIFY(!tabs->onBackRequest());
    QVERIFY(tabs->isExitSnackBarVisible());
    SnackBarView *bar = frame.messenger->currentSnackBar();
    QVERIFY(bar);
    // The text is compared both with the localized string and with its English text.
    QCOMPARE(bar->snackBar().text, S::app_exit_on_double_back_message());
    QCOMPARE(bar->snackBar().text, u"Press back again to exit"_s);
    QCOMPARE(bar->snackBar().duration, std::chrono::milliseconds(2000));

    // A second request while the hint shows is let through.
    QVERIFY(tabs->onBackRequest());

    // Once the hint has gone, the next request shows it again.
    frame.messenger->hideCurrentSnackBar();
    // Hiding the snack bar clears the hint state, so the cycle starts over.
    QVERIFY(!tabs->isExitSnackBarVisible());
    QVERIFY(!tabs->onBackRequest());
    QVERIFY(tabs->isExitSnackBarVisible());
}

void TestTabsNavigation::tabItemFollowsLayoutVariant()
{
    // Uses the base theme from ThemeProviderImpl, so the colours compared come from it;
    // theme.extras must be set for the grey colours.
    setCurrentTheme(ThemeProviderImpl().baseTheme());
    const Theme theme = currentTheme();
    QVERIFY(theme.extras);

    auto *tabs = new MainTabNavigation(plainItems(), nullptr);
    Frame frame(tabs, 900);
    TabItemWidget *selected = tabs->bottomBar()->item(0);
    TabItemWidget *other = tabs->bottomBar()->item(1);
    // At 900 wide: wide variant, a 14 px title aligned left, the selected entry in the primary
    // colour and the others in the extras greys.
    QCOMPARE(toString(selected->variant()), toString(LayoutVariant::wide));
    QCOMPARE(selected->titleLabel()->textFont().pixelSize(), 14);
    QCOMPARE(selected->titleLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(selected->iconColor(), theme.primaryColor);
    QCOMPARE(selected->titleColor(), theme.primaryColor);
    QCOMPARE(other->iconColor(), theme.extras->greyColor);
    QCOMPARE(other->titleColor(), theme.extras->lightGreyColor);
    // Icon beside the title.
    QTRY_VERIFY(selected->iconLabel()->geometry().right() < selected->titleLabel()->geometry().left());

    // At 400 wide: small variant with an 11 px centred title.
    frame.window.resize(400, 700);
    QTRY_COMPARE(toString(selected->variant()), toString(LayoutVariant::small));
    QCOMPARE(selected->titleLabel()->textFont().pixelSize(), 11);
    QCOMPARE(selected->titleLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Icon above the title.
    QTRY_VERIFY(selected->iconLabel()->geometry().bottom() < selected->titleLabel()->geometry().top());
}

void TestTabsNavigation::barsHaveTheirSizes()
{
    auto *tabs = new MainTabNavigation(plainItems(), new QLabel(u"profile"_s));
    Frame frame(tabs);
    // The app bar is 48 px high and holds the action passed to the constructor.
    QCOMPARE(tabs->appBar()->height(), 48);
    QVERIFY(tabs->appBar()->action());
    // The bottom bar sits in a BottomNavigationBarWrapper that also holds a 2 px line named
    // bottomBarLine across its full width.
    auto *wrapper = qobject_cast<BottomNavigationBarWrapper *>(tabs->bottomBar()->parentWidget());
    QVERIFY(wrapper);
    QWidget *line = wrapper->findChild<QWidget *>(u"bottomBarLine"_s);
    QVERIFY(line);
    QCOMPARE(line->height(), 2);
    QCOMPARE(line->width(), wrapper->width());
    // The line colour is compared as an ARGB value.
    QCOMPARE(line->palette().color(QPalette::Window), QColor::fromRgba(0xFFF44336));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // BackRequestFilter treats a plain Escape key press as a back request.
    QVERIFY(BackRequestFilter::isBackRequest(&escape));
}

KESTRIO_TEST_MAIN(TestTabsNavigation)
#include "tst_tabs_navigation.moc"
