/*
 * Runs once for each supported locale, given as a data row. It shows the app window, then for each
 * of the three widths opens the settings, the ship-to filter, the request description, the amount
 * and the cart outcome dialogs over the current tab's page. It then shows a snack bar for each
 * failure notification and for each cart product type, and reads each in turn. Every check adds
 * its faults to one shared list and closes all open dialogs, so each dialog is read alone. The
 * progress messages live in a separate window and are checked there, and all faults are reported
 * together at the end.
 */
#include "app/app_window_fixture.h"
#include "app/wrapped_texts.h"

#include "cart/widgets/cart_message_toaster.h"
#include "cart/widgets/cart_outcome_dialog.h"
#include "cart/widgets/stock_management_custom_request_dialog.h"
#include "common/user_notification.h"
#include "common/widgets/user_notifications_toaster.h"
#include "l10n/s.h"
#include "settings/pages/settings_dialog.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "widgets/controls/default_dialog.h"
#include "widgets/controls/number_input_dialog.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/progress_overlay.h"
#include "widgets/foundation/scaffold_messenger.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// Every dialog's, snack bar's and progress message's wrapped texts, in every language over a
// narrow, a middle and a wide window: a line ends between words, never inside one.
class TestWrappedTextsDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::setUpWrappedTextChecks(); }

    void linesEndBetweenWords_data() { test::addLocaleRows(); }
    void linesEndBetweenWords()
    {
        QFETCH(QString, locale);
        test::AppWindowFixture app(locale);
        // The window must be shown before the loop can resize it; QVERIFY ends the row if it does
        // not show.
        QVERIFY(app.show({test::kWrappedTextWidths.front(), test::kWrappedTextWindowHeight}));
        auto *messenger = app.window.findChild<ScaffoldMessenger *>();
        QVERIFY(messenger);
        // The progress of a sending, over a page.
        QWidget sendingWindow;
        // The overlay gets a window of its own, so its texts are read from sendingWindow and never
        // from app.window.
        auto *sending = new ProgressOverlay;
        sending->setContent(new QWidget);
        (new QVBoxLayout(&sendingWindow))->addWidget(sending);

        QStringList faults;
        for (const int width : test::kWrappedTextWidths) {
            QVERIFY(test::showWrappedTextsAt(app.window, width));
            QVERIFY(test::showWrappedTextsAt(sendingWindow, width));
            // Each fault is headed with the width and the dialog's name, for example "480 wide,
            // settings", and then every open dialog is closed from the top down.
            const auto check = [&](const QString &where) {
                faults += test::wrappingFaults(app.window, u"%1 wide, %2"_s.arg(width).arg(where));
                while (app.dialogs->dialogCount() > 0)
                    app.dialogs->topOverlay()->dismiss();
            };
            // Over the page the user opens them from.
            QWidget *page = app.tabs->currentNavigator();
            SettingsDialog::open(app.container, page);
            check(u"settings"_s);
            // The task that DefaultDialog::show returns is passed to test::launch, and check reads
            // the dialog as it stands once that call returns.
            test::launch(DefaultDialog::show(
                page, new ShipByPartyFilterDialog([](QStringList) -> QCoro::Task<> { co_return; },
                                                  {u"5001"_s, u"5002"_s, u"5003"_s, u"5004"_s}, std::nullopt,
                                                  S::order_history_ship_to_party_filter_dialog_header(),
                                                  S::order_history_ship_to_party_filter_dialog_button())));
            check(u"ship-to filter"_s);
            test::launch(
                StockManagementCustomRequestDialog::show(page, u"Kalibriergasgemisch"_s, u"189121234"_s));
            check(u"request description"_s);
            app.dialogs->openDialog(new DialogFrame(new NumberInputDialog(u"12"_s), 4));
            check(u"amount"_s);
            // Both cart types get their own success dialog, and each one is checked and closed
            // before the next opens.
            for (const CartType type : {CartType::normal, CartType::labLine}) {
                app.dialogs->openDialog(new DialogFrame(CartOutcomeDialog::success(type), 16));
                check(u"sent"_s);
            }
            app.dialogs->openDialog(new DialogFrame(
                CartOutcomeDialog::failure({false, u"Lieferadresse für Warenempfänger 5001 gesperrt"_s}),
                16));
            check(u"not sent"_s);

            // Every notification of a failure, and a product's arrival in the cart.
            for (int error = int(UserApiErrorType::none); error <= int(UserApiErrorType::notFound); ++error) {
                UserNotification notification;
                notification.message = u"Zeitüberschreitung der Verbindung"_s;
                notification.taskType = UserTaskType::updateBarcodeStatus;
                notification.errorType = UserApiErrorType(error);
                SnackBar bar;
                bar.text = UserNotificationsToaster::textFor(notification);
                messenger->showSnackBar(bar);
                check(u"notification %1"_s.arg(error));
            }
            for (const CartProductType type : {CartProductType::normal, CartProductType::labLine}) {
                // snackBarFor has to give a bar for both product types; if it does not, QVERIFY
                // ends the row.
                const std::optional<SnackBar> bar = CartMessageToaster::snackBarFor({type, 3});
                QVERIFY(bar);
                messenger->showSnackBar(*bar);
                check(u"added to the cart"_s);
            }
            // Hiding the last bar keeps it from being read again with the next width's dialogs.
            messenger->hideCurrentSnackBar();

            for (const QString &text : {S::cart_confirm_sendingOrder_progress_message(),
                                        S::cart_confirm_sendingRequest_progress_message()}) {
                sending->showProgress(text);
                // wrappingFaults is called directly here and not through check, because the text
                // is in sendingWindow and no dialog needs closing.
                faults += test::wrappingFaults(sendingWindow, u"%1 wide, sending"_s.arg(width));
                sending->dismiss();
            }
        }
        // Only after every width has been checked does this print each fault on its own line and
        // fail if there are any.
        test::verifyWrappedWell(faults);
    }
};

KESTRIO_TEST_MAIN(TestWrappedTextsDialogs)
#include "tst_wrapped_texts_dialogs.moc"
