#include "app/app_window_fixture.h"
#include "app/screen_reader_rows.h"

#include "cart/model/cart_message.h"
#include "cart/widgets/cart_message_toaster.h"
#include "cart/widgets/cart_outcome_dialog.h"
#include "common/widgets/user_notifications_toaster.h"
#include "order_history/widgets/order_history_list_view.h"
#include "scan/pages/barcode_scanner_page.h"
#include "scan/widgets/camera_frame_source.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "support/window_system_keys.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QJsonArray>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A listener on a busy machine hears of an event seconds late.
constexpr int kPatienceMs = 20000;

bool isShowingNotification(const QJsonObject &event, const QString &name)
{
    return event.value("event"_L1).toString() == "object:state-changed:showing"_L1
           && event.value("detail1"_L1).toInt() == 1 && event.value("role"_L1).toString() == "notification"_L1
           && event.value("name"_L1).toString() == name;
}

// The objects around the one that reports the keys, innermost first, as a screen reader
// climbs from it to tell the user where it is; empty when no object reports them.
QList<QJsonObject> aroundTheKeys(const QJsonArray &objects)
{
    QJsonArray focusedPath;
    bool found = false;
    for (const QJsonValue &value : objects) {
        const QJsonObject object = value.toObject();
        if (object.value("states"_L1).toArray().contains("focused"_L1)) {
            focusedPath = object.value("path"_L1).toArray();
            found = true;
        }
    }
    QList<QJsonObject> around;
    if (!found)
        return around;
    for (qsizetype length = focusedPath.size() - 1; length >= 0; --length) {
        const QJsonArray prefix = QJsonArray::fromVariantList(focusedPath.toVariantList().mid(0, length));
        for (const QJsonValue &value : objects) {
            if (value.toObject().value("path"_L1).toArray() == prefix)
                around.append(value.toObject());
        }
    }
    return around;
}

QString describeAll(const QList<QJsonObject> &objects)
{
    QStringList out;
    for (const QJsonObject &object : objects)
        out.append(test::ScreenReader::describe(object) + u" ("_s + object.value("description"_L1).toString()
                   + u')');
    return out.join(u" < "_s);
}

// The locales the results are checked in: the program's fixed English texts aside, every
// text told comes from the catalogue.
void addLocaleRows(const std::function<void(const char *language, const QString &locale)> &rows)
{
    for (const auto &[language, locale] : {std::pair{"English", "en"}, std::pair{"German", "de_DE"}})
        rows(language, QString::fromLatin1(locale));
}

} // namespace

// What comes of an action is told to a screen reader's user as it is shown: the notice
// that products went into the cart and the red notice of a failure as notifications, the
// dialog after a sending by its title and its message as the keys enter it, and a page
// opened over a tab's page by its title as the keys enter it, and a product chosen in a
// wide window, which shows beside the list that keeps the keys, as a notification.
class TestScreenReaderResults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void noticesAreReadOutAsTheyShow_data();
    void noticesAreReadOutAsTheyShow();
    void sendingDialogTellsHowItWent_data();
    void sendingDialogTellsHowItWent();
    void openedPageTellsItsTitle_data();
    void openedPageTellsItsTitle();
    void productChosenBesideTheListIsToldEachTime_data();
    void productChosenBesideTheListIsToldEachTime();

private:
    test::ScreenReader m_reader;
};

void TestScreenReaderResults::noticesAreReadOutAsTheyShow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("notice"); // reorder, request, failure
    addLocaleRows([](const char *language, const QString &locale) {
        for (const char *notice : {"reorder", "request", "failure"})
            QTest::addRow("%s, %s", language, notice) << locale << QString::fromLatin1(notice);
    });
}

void TestScreenReaderResults::noticesAreReadOutAsTheyShow()
{
    QFETCH(QString, locale);
    QFETCH(QString, notice);
    test::AppWindowFixture app(locale);
    // The program's toasters, inside the messenger as the program places them.
    auto notifications = std::make_shared<UserNotificationsHandler>();
    (new CartMessageToaster(app.container, nullptr, app.tabs))->hide();
    (new UserNotificationsToaster(notifications, nullptr, app.tabs))->hide();
    QVERIFY(app.show({480, 800}));
    // The notice of the line the window put in the cart goes first.
    ScaffoldMessenger *messenger = ScaffoldMessenger::of(app.tabs);
    QTRY_VERIFY(messenger->currentSnackBar());

    const qsizetype from = m_reader.events().size();
    QString told;
    if (notice == u"failure"_s) {
        notifications->addErrorWithTaskTypeAndErrorType(QString(), UserTaskType::none,
                                                        UserApiErrorType::network);
        told = S::api_error_network();
    } else {
        const CartProductType type =
            notice == u"request"_s ? CartProductType::labLine : CartProductType::normal;
        app.cart->cartMessageStream().publish(CartMessage{type, 2});
        told = CartMessageToaster::titleFor(type) + u' ' + S::toast_amountProductAddedToCart(2);
    }
    QVERIFY2(
        m_reader.waitForEvent(
            from, [&](const QJsonObject &event) { return isShowingNotification(event, told); }, kPatienceMs),
        qPrintable(u"no notification \""_s + told + u"\" was told"_s));
}

void TestScreenReaderResults::sendingDialogTellsHowItWent_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("outcome"); // order sent, request sent, failed
    addLocaleRows([](const char *language, const QString &locale) {
        for (const char *outcome : {"order sent", "request sent", "failed"})
            QTest::addRow("%s, %s", language, outcome) << locale << QString::fromLatin1(outcome);
    });
}

void TestScreenReaderResults::sendingDialogTellsHowItWent()
{
    QFETCH(QString, locale);
    QFETCH(QString, outcome);
    test::AppWindowFixture app(locale);
    QVERIFY(app.show({480, 800}));

    CartOutcomeDialog *dialog = nullptr;
    QString title;
    QString message;
    QString control;
    if (outcome == u"failed"_s) {
        dialog = CartOutcomeDialog::failure(CartOrderResult{false, u"Backend unreachable"_s});
        title = S::cart_confirm_sending_error_title();
        message = S::cart_confirm_sending_error_message() + u'\n' + u"Backend unreachable"_s;
        control = S::cart_confirm_sending_error_retry_button();
    } else {
        const bool order = outcome == u"order sent"_s;
        dialog = CartOutcomeDialog::success(order ? CartType::normal : CartType::labLine);
        title = order ? S::cart_confirm_sendingOrder_success_title()
                      : S::cart_confirm_sendingRequest_success_title();
        message = order ? S::cart_confirm_sendingOrder_success_message()
                        : S::cart_confirm_sendingRequest_success_message();
        control = S::cart_confirm_sending_success_ok_button();
    }
    const qsizetype from = m_reader.events().size();
    app.dialogs->openDialog(new DialogFrame(dialog, 16));
    QVERIFY(m_reader.waitForEvent(
        from,
        [&](const QJsonObject &event) {
            return event.value("event"_L1).toString() == "focus"_L1
                   && event.value("name"_L1).toString() == control;
        },
        kPatienceMs));

    // Where the reader finds the button: in the dialog, which says what it has to say.
    const QList<QJsonObject> around = aroundTheKeys(m_reader.objectsOnScreen());
    const auto dialogAround = std::find_if(around.cbegin(), around.cend(), [](const QJsonObject &object) {
        return object.value("role"_L1).toString() == "dialog"_L1;
    });
    QVERIFY2(dialogAround != around.cend(), qPrintable(describeAll(around)));
    QCOMPARE(dialogAround->value("name"_L1).toString(), title);
    QCOMPARE(dialogAround->value("description"_L1).toString(), message);
}

void TestScreenReaderResults::openedPageTellsItsTitle_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page"); // product, confirmation, scanner
    addLocaleRows([](const char *language, const QString &locale) {
        for (const char *page : {"product", "confirmation", "scanner"})
            QTest::addRow("%s, %s", language, page) << locale << QString::fromLatin1(page);
    });
}

void TestScreenReaderResults::openedPageTellsItsTitle()
{
    QFETCH(QString, locale);
    QFETCH(QString, page);
    test::AppWindowFixture app(locale);
    // No camera: the scanner says so, and its page opens all the same.
    app.container.overrideWithValue<FrameSourceFactory>(frameSourceFactoryProvider,
                                                        []() -> FrameSource * { return nullptr; });
    QVERIFY(app.show({480, 800}));

    // The user is on the tab's page, as after choosing what opens the page.
    app.tabs->tapTab(page == u"product"_s ? 0 : page == u"confirmation"_s ? 3 : 2);
    QVERIFY(app.tabs->currentNavigator()->focusCurrentPage());
    const qsizetype from = m_reader.focusEvents().size();
    QString title;
    if (page == u"product"_s) {
        QVERIFY(app.pushProductCard());
        title = S::product_productInformation_page_header();
    } else if (page == u"confirmation"_s) {
        QVERIFY(app.pushConfirmation());
        title = S::cart_confirm_page_header();
    } else {
        test::launch(BarcodeScannerPage::scan(app.container, app.tabs->currentNavigator()));
        title = S::scan_page_header();
    }
    QTRY_VERIFY(app.tabs->currentNavigator()->depth() == 2
                && app.tabs->currentNavigator()->currentPage()->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(m_reader.waitForFocusEvents(from + 1, kPatienceMs));

    // Inside the tab's own panel (the confirmation's title is the cart tab's name).
    const QList<QJsonObject> around = aroundTheKeys(m_reader.objectsOnScreen());
    const auto isPanel = [](const QJsonObject &object, const QString &name) {
        return object.value("role"_L1).toString() == "panel"_L1 && object.value("name"_L1).toString() == name;
    };
    qsizetype tab = around.size();
    while (tab > 0 && !isPanel(around.at(tab - 1), app.tabs->accessibleName()))
        --tab;
    const bool told = std::any_of(around.cbegin(), around.cbegin() + std::max<qsizetype>(0, tab - 1),
                                  [&](const QJsonObject &object) { return isPanel(object, title); });
    QVERIFY2(told, qPrintable(u"no panel \""_s + title + u"\" around the keys: "_s + describeAll(around)));
}

void TestScreenReaderResults::productChosenBesideTheListIsToldEachTime_data()
{
    QTest::addColumn<QString>("locale");
    addLocaleRows(
        [](const char *language, const QString &locale) { QTest::addRow("%s", language) << locale; });
}

void TestScreenReaderResults::productChosenBesideTheListIsToldEachTime()
{
    QFETCH(QString, locale);
    test::AppWindowFixture app(locale);
    QVERIFY(app.show({1280, 800}));
    app.tabs->tapTab(1);
    auto *list = app.tabs->currentNavigator()->currentPage()->findChild<OrderHistoryListView *>();
    QVERIFY(list);
    QTRY_VERIFY(list->model() && list->model()->rowCount() > 0);
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus() && list->currentIndex().isValid());
    QWindow *window = app.window.windowHandle();
    QVERIFY(test::ScreenReader::waitUntilItTakesTheKeys(window));

    // The second Return chooses the product the column shows already: the user hears of
    // it all the same, as a narrow window's page opened again.
    const QString told = S::product_productInformation_subHeader();
    quint64 time = 1000;
    for (int press = 1; press <= 2; ++press) {
        const qsizetype from = m_reader.events().size();
        test::queueKey(window, QEvent::KeyPress, Qt::Key_Return, time += 200);
        test::queueKey(window, QEvent::KeyRelease, Qt::Key_Return, time += 50);
        QVERIFY(test::waitForKeysDelivered(window, time += 50));
        QVERIFY2(m_reader.waitForEvent(
                     from, [&](const QJsonObject &event) { return isShowingNotification(event, told); },
                     kPatienceMs),
                 qPrintable(u"press "_s + QString::number(press) + u": no notification \""_s + told
                            + u"\" was told"_s));
    }
}

KESTRIO_TEST_MAIN(TestScreenReaderResults)
#include "tst_screen_reader_results.moc"
