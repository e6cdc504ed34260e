#include "app/app_window_fixture.h"
#include "app/screen_reader_rows.h"
#include "app/stop_walk.h"

#include "app/widgets/main_app_bar.h"
#include "cart/widgets/stock_management_custom_request_dialog.h"
#include "l10n/s.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "widgets/controls/default_dialog.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/foundation/navigator.h"

#include <QtTest>

#include <functional>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// The product a request's description is asked for.
const QString kRequestedProduct = u"Calibration mix"_s;

// Opens one dialog of the program over the page it is given.
using OpenDialog = std::function<void(QWidget *page, test::AppWindowFixture &app)>;

struct ProgramDialog {
    QString name;
    OpenDialog open;
};

QList<ProgramDialog> programDialogs()
{
    return {
        // From the profile, as the user opens them: the profile hands them the user's values.
        {u"settings"_s,
         [](QWidget *, test::AppWindowFixture &app) {
             QAccessibleInterface *profile =
                 QAccessible::queryAccessibleInterface(app.tabs->appBar()->action());
             while (profile && profile->role() != QAccessible::Button && profile->childCount() > 0)
                 profile = profile->child(0);
             QVERIFY(profile && profile->actionInterface());
             profile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
        {u"filter"_s,
         [](QWidget *page, test::AppWindowFixture &) {
             auto *dialog = new ShipByPartyFilterDialog(
                 [](QStringList) -> QCoro::Task<> { co_return; },
                 {u"5001"_s, u"5002"_s, u"5003"_s, u"5004"_s, u"5005"_s, u"5006"_s}, std::nullopt,
                 S::order_history_ship_to_party_filter_dialog_header(),
                 S::order_history_ship_to_party_filter_dialog_button());
             test::launch(DefaultDialog::show(page, dialog));
         }},
        {u"description"_s,
         [](QWidget *page, test::AppWindowFixture &) {
             test::launch(StockManagementCustomRequestDialog::show(page, kRequestedProduct, u"189121234"_s));
         }},
    };
}

} // namespace

// Every stop in the settings, the ship-to filter and a custom request's description, as a
// screen reader's user meets it: what takes the keys is told with a role and a name, the
// reader finds it in its place, and nothing else reports the keys.
class TestScreenReaderDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void everyStopIsTold_data() { test::addLanguageAndWidthRows(); }

    void everyStopIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        test::verifyToldAll(m_walk.inLanguage(
            locale,
            [this, width](const QString &language) {
                test::AppWindowFixture app(language);
                if (!app.show({width, 800}))
                    return QStringList{u"the window did not come up"_s};
                // They log the customer out, which ends the window the walk is in.
                m_walk.leaveUnpressed({S::settings_switch_customer(), S::settings_logout()});
                QStringList faults;
                for (const ProgramDialog &dialog : programDialogs()) {
                    dialog.open(app.tabs->currentNavigator(), app);
                    faults += m_walk.throughDialog(app.dialogs, dialog.name);
                }
                return faults;
            },
            [](const QString &text) {
                return test::AppWindowFixture::isShownData(text) || text == kRequestedProduct;
            }));
    }

private:
    test::ScreenReader m_reader;
    test::StopWalk m_walk{m_reader};
};

KESTRIO_TEST_MAIN(TestScreenReaderDialogs)
#include "tst_screen_reader_dialogs.moc"
