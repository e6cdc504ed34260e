#include "settings/settings_fixture.h"
#include "stock_management/stock_fixture.h"

#include "app/widgets/back_button.h"
#include "app/widgets/tab_item_widget.h"
#include "cart/widgets/cart_date_picker.h"
#include "cart/widgets/cart_options_field.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "cart/widgets/stock_management_custom_request_dialog.h"
#include "l10n/s.h"
#include "links/provider/link_service_provider.h"
#include "links/widgets/link_widget.h"
#include "login/widgets/login_form_field.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "platform/state/provider_container.h"
#include "product_information/widgets/bottle_status_select.h"
#include "scan/widgets/scanned_product_list_model.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "settings/pages/settings_dialog.h"
#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "support/launch_task.h"
#include "support/painted_list_rows.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "support/window_system_keys.h"
#include "widgets/controls/default_action_row.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_dialog.h"
#include "widgets/controls/default_outlined_button.h"
#include "widgets/controls/default_outlined_popup_menu_button.h"
#include "widgets/controls/display_switch_button.h"
#include "widgets/controls/number_input_dialog.h"
#include "widgets/controls/search_bar_with_filter.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/application.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A control in a window of its own: the control the key is pressed on, how often it has
// acted so far (pressed, opened, chosen, answered), and the keys that first put the
// keyboard mark on the part the row is about.
struct Held {
    QWidget *window = nullptr;
    QWidget *control = nullptr;
    std::function<int()> acts;
    QList<Qt::Key> before = {};
    // The control that has the keys once the keys `before` have been pressed, if another.
    std::function<QWidget *()> controlAfter = {};
};
using MakeHeld = std::function<Held()>;

// Counts the events `watched` meets that `counts` picks.
class EventCounter : public QObject {
public:
    EventCounter(QObject *watched, std::function<bool(QEvent *)> counts)
        : QObject(watched)
        , m_counts(std::move(counts))
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && m_counts(event))
            ++count;
        return false;
    }

private:
    std::function<bool(QEvent *)> m_counts;
};

// A list view and its model in a window, the keyboard on one row.
Held heldList(QAbstractItemView *view, QAbstractItemModel *model, int row, std::function<int()> acts)
{
    auto *window = new QWidget;
    auto *column = new QVBoxLayout(window);
    column->addWidget(view);
    model->setParent(window);
    if (view->model() != model)
        view->setModel(model);
    view->setCurrentIndex(model->index(row, 0));
    return {window, view, std::move(acts)};
}

// One control alone in a window.
Held heldAlone(QWidget *control, std::function<int()> acts)
{
    auto *window = new QWidget;
    auto *column = new QVBoxLayout(window);
    column->addWidget(control);
    return {window, control, std::move(acts)};
}

// How often the sender has sent any of the signals.
template <typename Sender, typename... Signals>
std::function<int()> counted(QWidget *window, Sender *sender, Signals... signal)
{
    auto count = std::make_shared<int>(0);
    (QObject::connect(sender, signal, window, [count] { ++*count; }), ...);
    return [count] { return *count; };
}

Held heldStock(bool cards)
{
    auto *view = new StockListView(
        new StockRowDelegate(cards ? StockRowDelegate::Mode::cards : StockRowDelegate::Mode::list));
    const StockManagementMaterialGroup group =
        stock_fixture::groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s}, {u"Oxygen"_s, u"M1"_s, u"2"_s}}, true);
    QAbstractItemModel *model = nullptr;
    if (cards) {
        auto *cardModel = new StockCardListModel;
        cardModel->setGroups({group});
        model = cardModel;
    } else {
        auto *listModel = new StockProductListModel;
        listModel->setProducts(group.products);
        model = listModel;
    }
    Held held = heldList(view, model, cards ? 1 : 0, {});
    held.acts = counted(held.window, view, &StockListView::partActivated);
    return held;
}

Held heldHistory(bool list)
{
    OrderHistoryRowsModel *model = test::historyRowsModel(list);
    auto *view = new OrderHistoryListView;
    Held held = heldList(view, model, 1, {});
    held.acts =
        counted(held.window, view, &OrderHistoryListView::itemTapped, &OrderHistoryListView::addItemRequested,
                &OrderHistoryListView::reorderAllRequested, &OrderHistoryListView::expandRequested);
    return held;
}

Held heldScanList(QList<Qt::Key> before)
{
    ScannedProductListModel *model = test::scanRowsModel();
    auto *view = new ScannedProductListView(model);
    Held held = heldList(view, model, 0, {});
    held.acts = counted(held.window, view, &ScannedProductListView::rowTapped,
                        &ScannedProductListView::addToCartTapped);
    held.before = std::move(before);
    return held;
}

// A drop-down: each time its list opens, and each value it hands on, is an act.
Held heldDropDown(QComboBox *dropDown, const std::shared_ptr<int> &changes)
{
    Held held = heldAlone(dropDown, {});
    auto *opened =
        new EventCounter(dropDown->view()->window(), [](QEvent *e) { return e->type() == QEvent::Show; });
    held.acts = [opened, changes] { return opened->count + *changes; };
    return held;
}

// What opens a dialog: the widget placed on the page and the control that takes the keys.
struct Opener {
    QWidget *placed = nullptr;
    QWidget *control = nullptr;
};
using MakeOpener = std::function<Opener(std::function<void()> open)>;

Opener openButton(std::function<void()> open)
{
    auto *button = new DefaultButton({.onPressed = std::move(open), .label = u"OPEN"_s});
    return {button, button};
}

// A control that opens a dialog on a dialog host: each dialog opened or closed is an act.
Held heldDialog(std::function<void(QWidget *page)> open, const MakeOpener &makeOpener = openButton)
{
    auto *host = new DialogHost;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    const Opener opener = makeOpener([page, open = std::move(open)] { open(page); });
    column->addWidget(opener.placed);
    column->addStretch(1);
    host->setContent(page);
    return {host, opener.control, counted(host, host, &DialogHost::dialogOpened, &DialogHost::dialogClosed)};
}

} // namespace

Q_DECLARE_METATYPE(MakeHeld)

class TestHeldKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The program's own start.
        auto *application = qobject_cast<Application *>(qApp);
        QVERIFY(application);
        application->setUp();
        S::load(u"en"_s);
        AnimationSettings::setEnabled(false);
        // A screen reader listens, as on the desktop of a user who needs one.
        QVERIFY(m_reader.startListening());
        m_settings.logIn();
        // No service: the links open nothing here.
        m_settings.container.overrideWithValue(linkServiceProvider, std::shared_ptr<LinkService>());
    }

    void heldKeyActsOnce_data();
    void heldKeyActsOnce();

private:
    test::ScreenReader m_reader;
    test::SettingsFixture m_settings;
    // The window system's clock: every key of the run comes later than the one before.
    quint64 m_time = 100000;
};

void TestHeldKeys::heldKeyActsOnce_data()
{
    QTest::addColumn<MakeHeld>("make");
    QTest::addColumn<Qt::Key>("key");

    // Painted rows: their parts act on the key.
    QTest::newRow("stock card") << MakeHeld([] { return heldStock(true); }) << Qt::Key_Return;
    QTest::newRow("stock list") << MakeHeld([] { return heldStock(false); }) << Qt::Key_Space;
    QTest::newRow("history card") << MakeHeld([] { return heldHistory(false); }) << Qt::Key_Return;
    QTest::newRow("history list") << MakeHeld([] { return heldHistory(true); }) << Qt::Key_Space;
    QTest::newRow("scan list, row") << MakeHeld([] { return heldScanList({}); }) << Qt::Key_Return;
    QTest::newRow("scan list, cart button")
        << MakeHeld([] { return heldScanList({Qt::Key_Left}); }) << Qt::Key_Return;

    // Buttons, tabs and links.
    QTest::newRow("button") << MakeHeld([] {
        auto presses = std::make_shared<int>(0);
        auto *button = new DefaultButton({.onPressed = [presses] { ++*presses; }, .label = u"OK"_s});
        return heldAlone(button, [presses] { return *presses; });
    }) << Qt::Key_Return;
    QTest::newRow("back button") << MakeHeld([] {
        auto *button = new BackButton;
        Held held = heldAlone(button, {});
        held.acts = counted(held.window, button, &QAbstractButton::clicked);
        return held;
    }) << Qt::Key_Return;
    QTest::newRow("action row") << MakeHeld([] {
        auto taps = std::make_shared<int>(0);
        auto *content = new QWidget;
        content->setMinimumHeight(40);
        auto *row = new DefaultActionRow({.content = content}, [taps] { ++*taps; });
        return heldAlone(row, [taps] { return *taps; });
    }) << Qt::Key_Space;
    QTest::newRow("tab") << MakeHeld([] {
        auto *tab = TabItemWidget::ellipsized(true, u"Stock Management"_s, 0xE803);
        Held held = heldAlone(tab, {});
        held.acts = counted(held.window, tab, &QAbstractButton::clicked);
        return held;
    }) << Qt::Key_Return;
    QTest::newRow("card and list switch") << MakeHeld([] {
        auto presses = std::make_shared<int>(0);
        auto *toggle = new DisplaySwitchButton(true, [presses] { ++*presses; });
        return heldAlone(toggle, [presses] { return *presses; });
    }) << Qt::Key_Return;
    QTest::newRow("link") << MakeHeld([this] {
        auto *link = new LinkWidget(m_settings.container, u"Data Policy"_s, LinkedAction::dataPrivacy);
        Held held = heldAlone(link, {});
        held.acts = counted(held.window, link, &LinkWidget::activated);
        return held;
    }) << Qt::Key_Space;

    // Drop-downs and menus: the key opens the list; the repeats choose nothing in it.
    QTest::newRow("status drop-down") << MakeHeld([] {
        auto changes = std::make_shared<int>(0);
        return heldDropDown(
            new BottleStatusSelect(BottleStatus::full, [changes](BottleStatus) { ++*changes; }), changes);
    }) << Qt::Key_Return;
    QTest::newRow("empties drop-down") << MakeHeld([] {
        auto changes = std::make_shared<int>(0);
        return heldDropDown(new EmptiesAmountDropDown(3, true, [changes](std::optional<int>) { ++*changes; }),
                            changes);
    }) << Qt::Key_Return;

    // Dialogs opened by the key: the repeats land in them and leave them open.
    QTest::newRow("request description") << MakeHeld([] {
        return heldDialog([](QWidget *page) {
            test::launch(
                StockManagementCustomRequestDialog::show(page, u"Calibration mix"_s, u"189121234"_s));
        });
    }) << Qt::Key_Return;
    QTest::newRow("number") << MakeHeld([] {
        return heldDialog([](QWidget *page) {
            test::launch(
                DialogHost::of(page)->showDialog(new DialogFrame(new NumberInputDialog(u"30"_s), 4)));
        });
    }) << Qt::Key_Return;
    QTest::newRow("delivery date") << MakeHeld([] {
        return heldDialog([](QWidget *page) {
            const QDate today = QDate::currentDate();
            test::launch(CartDatePicker::pick(page, today, today.addDays(30), today.addDays(2)));
        });
    }) << Qt::Key_Return;

    QTest::newRow("filter") << MakeHeld([] {
        return heldDialog(
            [](QWidget *page) {
                auto *dialog = new ShipByPartyFilterDialog([](QStringList) -> QCoro::Task<> { co_return; },
                                                           {u"5001"_s, u"5002"_s}, std::nullopt, u"Ship-to"_s,
                                                           u"APPLY"_s);
                test::launch(DefaultDialog::show(page, dialog));
            },
            [](std::function<void()> open) {
                auto *bar = new SearchBarWithFilter(std::move(open));
                return Opener{bar, bar->filterButton()};
            });
    }) << Qt::Key_Return;
    QTest::newRow("settings from the profile") << MakeHeld([this] {
        return heldDialog([this](QWidget *page) { SettingsDialog::open(m_settings.container, page); });
    }) << Qt::Key_Return;
    QTest::newRow("settings' close") << MakeHeld([this] {
        // Opened from the profile, as the user does; the keys then move to its Close.
        Held held = heldDialog([this](QWidget *page) { SettingsDialog::open(m_settings.container, page); });
        held.before = {Qt::Key_Return};
        held.controlAfter = [window = held.window] {
            auto *settings = window->findChild<SettingsDialog *>();
            return settings ? settings->closeButton() : nullptr;
        };
        return held;
    }) << Qt::Key_Return;

    // Fields whose Return acts.
    QTest::newRow("log-in field") << MakeHeld([] {
        auto *field = new LoginFormField(u"Password"_s, QString(), true);
        Held held = heldAlone(field, {});
        held.control = field->input();
        held.acts = counted(held.window, field, &LoginFormField::submitted);
        return held;
    }) << Qt::Key_Return;
    QTest::newRow("order comment") << MakeHeld([] {
        auto commits = std::make_shared<int>(0);
        auto *field = new CartOptionsField(nullptr, [commits] { ++*commits; });
        return heldAlone(field, [commits] { return *commits; });
    }) << Qt::Key_Return;
}

// A key held on a control acts as one press does, while a screen reader listens: the
// repeats that follow, whether Qt marks them or not, press, open, choose or send nothing
// more, not even through the control's parents.
void TestHeldKeys::heldKeyActsOnce()
{
    QFETCH(MakeHeld, make);
    QFETCH(Qt::Key, key);
    const Held held = make();
    const std::unique_ptr<QWidget> window(held.window);
    // Repeats a control handed on to its parents.
    auto *handedOn = new EventCounter(window.get(), [](QEvent *e) {
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->isAutoRepeat();
    });
    window->resize(700, 600);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    held.control->setFocus();
    QTRY_VERIFY(held.control->hasFocus());
    QWindow *handle = window->windowHandle();
    QVERIFY(test::ScreenReader::waitUntilItTakesTheKeys(handle));
    for (const Qt::Key move : held.before) {
        test::queueKey(handle, QEvent::KeyPress, move, m_time += 100);
        test::queueKey(handle, QEvent::KeyRelease, move, m_time += 50);
    }
    QVERIFY(test::waitForKeysDelivered(handle, m_time += 100));
    if (held.controlAfter) {
        QTRY_VERIFY(held.controlAfter());
        QWidget *control = held.controlAfter();
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
    }
    const int before = held.acts();

    test::queueKey(handle, QEvent::KeyPress, key, m_time += 100);
    QTRY_COMPARE(held.acts(), before + 1);
    m_time = test::queueRepeatsAndRelease(handle, key, m_time + 500, 6, test::RepeatMarks::mixed);
    QVERIFY(test::waitForKeysDelivered(handle, m_time += 100));
    QCOMPARE(held.acts(), before + 1);
    QCOMPARE(handedOn->count, 0);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

KESTRIO_TEST_MAIN(TestHeldKeys)
#include "tst_held_keys.moc"
