#include "app/app_window_fixture.h"
#include "app/screen_reader_rows.h"
#include "app/stop_walk.h"

#include "cart/widgets/cart_date_picker.h"
#include "cart/widgets/cart_outcome_dialog.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "widgets/controls/number_input_dialog.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/navigator.h"

#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// What the backend answered to an order it did not take, shown as it came.
const QString kBackendMessage = u"The server is busy."_s;

} // namespace

// Every stop on the cart's tab, in the dialogs it opens (a number, the delivery date), on
// the order's confirmation and in the dialogs that say how the sending went, and the lists of its drop-downs, as a screen reader's user
// meets them: what takes the keys is told with a role and a name, the reader finds it in its
// place (an opened list in its drop-down), and nothing else reports the keys.
class TestScreenReaderCart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void everyStopIsTold_data() { test::addLanguageAndWidthRows(); }

    void everyStopIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        test::verifyToldAll(m_walk.inLanguage(
            locale, [this, width](const QString &language) { return walkCart(language, width); },
            [](const QString &text) {
                return test::AppWindowFixture::isShownData(text) || text == kBackendMessage;
            }));
    }

private:
    QStringList walkCart(const QString &locale, int width)
    {
        test::AppWindowFixture app(locale);
        if (!app.show({width, 800}))
            return {u"the window did not come up"_s};
        app.tabs->tapTab(3);
        QWidget *page = app.tabs->currentNavigator();
        // The lists first: the walk through the stops presses REMOVE.
        QStringList faults = m_walk.listsIn(page, u"cart"_s);
        faults += m_walk.through(page, u"cart"_s);

        test::launch(DialogHost::of(page)->showDialog(new DialogFrame(new NumberInputDialog(u"30"_s), 4)));
        faults += m_walk.throughDialog(app.dialogs, u"number"_s);
        const QDate today = QDate::currentDate();
        test::launch(CartDatePicker::pick(page, today, today.addDays(30), today.addDays(2)));
        faults += m_walk.throughDialog(app.dialogs, u"delivery date"_s);

        QWidget *confirmation = app.pushConfirmation();
        if (!QTest::qWaitFor([confirmation] { return confirmation->isVisible(); }))
            return faults << u"the confirmation did not show"_s;
        faults += m_walk.through(confirmation, u"confirmation"_s);
        test::launch(DialogHost::of(confirmation)
                         ->showDialog(new DialogFrame(CartOutcomeDialog::success(CartType::normal), 16)));
        faults += m_walk.throughDialog(app.dialogs, u"order sent"_s);
        test::launch(DialogHost::of(confirmation)
                         ->showDialog(new DialogFrame(
                             CartOutcomeDialog::failure(CartOrderResult{false, kBackendMessage}), 16)));
        faults += m_walk.throughDialog(app.dialogs, u"order not sent"_s);
        return faults;
    }

    test::ScreenReader m_reader;
    test::StopWalk m_walk{m_reader};
};

KESTRIO_TEST_MAIN(TestScreenReaderCart)
#include "tst_screen_reader_cart.moc"
