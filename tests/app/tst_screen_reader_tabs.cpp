#include "app/app_window_fixture.h"
#include "app/screen_reader_rows.h"
#include "app/stop_walk.h"

#include "common/model/stock_management_sort_type.h"
#include "common/widgets/sort_tool_bar.h"
#include "scan/pages/barcode_scanner_page.h"
#include "scan/widgets/camera_frame_source.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/navigator.h"

#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// Every stop on the stock, order-history and scan tabs, on the scanner and on a product's
// card, and the lists of the card's drop-downs, as a screen reader's user meets them with
// Tab and with the keys that move in lists, rows, menus and drop-downs: what took the keys
// is told with a role and a name, and what the next Return acts on with its value or state,
// the reader finds it in its place, and nothing else reports the keys.
class TestScreenReaderTabs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void everyStopIsTold_data() { test::addLanguageAndWidthRows(); }

    void everyStopIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        test::verifyToldAll(m_walk.inLanguage(
            locale, [this, width](const QString &language) { return walkTabs(language, width); },
            &test::AppWindowFixture::isShownData));
    }

private:
    QStringList walkTabs(const QString &locale, int width)
    {
        test::AppWindowFixture app(locale);
        // No camera: the scanner says so, and its page opens all the same.
        app.container.overrideWithValue<FrameSourceFactory>(frameSourceFactoryProvider,
                                                            []() -> FrameSource * { return nullptr; });
        if (!app.show({width, 800}))
            return {u"the window did not come up"_s};
        QStringList faults;
        for (int tab = 0; tab < 3; ++tab) {
            app.tabs->tapTab(tab);
            if (tab == 2) {
                // Two cylinders scanned, as the user's scanner reads them: the list has rows.
                auto *field = app.tabs->currentNavigator()->findChild<InputField *>();
                auto *list = app.tabs->currentNavigator()->findChild<ScannedProductListView *>();
                if (!field || !list)
                    return faults << u"the scan page has no field or no list"_s;
                for (const QString &code : {u"BD1001"_s, u"BS1001"_s}) {
                    const int rows = list->model()->rowCount();
                    field->setFocus();
                    field->setText(code);
                    QTest::keyClick(field, Qt::Key_Return);
                    // A narrow window opens the scanned cylinder's card: back to the list.
                    if (width < 1000) {
                        if (!QTest::qWaitFor([&app] { return app.tabs->currentNavigator()->canPop(); }))
                            return faults << u"the scanned cylinder's card did not open"_s;
                        app.tabs->currentNavigator()->popUntilFirst();
                    }
                    if (!QTest::qWaitFor([list, rows] { return list->model()->rowCount() == rows + 1; })
                        || !QTest::qWaitFor([field] { return field->isEnabled(); }))
                        return faults << u"the scan of "_s + code + u" did not end"_s;
                }
            }
            faults += m_walk.through(app.tabs->currentNavigator(), u"tab %1"_s.arg(tab));
        }
        // The stock as a list too: its rows open their product, its cards do not.
        app.tabs->tapTab(0);
        auto *stock = app.window.findChild<StatefulStockManagementPage *>();
        auto *bar = stock ? static_cast<SortToolBar<StockManagementSortType> *>(stock->sortBar()) : nullptr;
        if (!bar)
            return faults << u"the stock page has no sort bar"_s;
        bar->displaySwitch()->click();
        if (!QTest::qWaitFor([&app] {
                auto *page = app.window.findChild<StatefulStockManagementPage *>();
                auto *shown =
                    page ? static_cast<SortToolBar<StockManagementSortType> *>(page->sortBar()) : nullptr;
                return shown && shown->displaySwitch()->shownSide() == SwitchButtonActiveSide::right;
            }))
            return faults << u"the stock did not show as a list"_s;
        faults += m_walk.through(app.tabs->currentNavigator(), u"tab 0, as a list"_s);
        Navigator *scanTab = app.tabs->currentNavigator();
        test::launch(BarcodeScannerPage::scan(app.container, scanTab));
        if (!QTest::qWaitFor(
                [scanTab] { return scanTab->depth() == 2 && scanTab->currentPage()->isVisible(); }))
            return faults << u"the scanner did not open"_s;
        faults += m_walk.through(scanTab->currentPage(), u"scanner"_s);
        scanTab->popUntilFirst();
        if (!QTest::qWaitFor([scanTab] { return scanTab->depth() == 1; }))
            return faults << u"the scanner did not close"_s;
        QWidget *card = app.pushProductCard();
        if (!card || !QTest::qWaitFor([card] { return card->isVisible(); }))
            return faults << u"the product card did not open"_s;
        faults += m_walk.through(card, u"product card"_s);
        faults += m_walk.listsIn(card, u"product card"_s);
        return faults;
    }

    test::ScreenReader m_reader;
    test::StopWalk m_walk{m_reader};
};

KESTRIO_TEST_MAIN(TestScreenReaderTabs)
#include "tst_screen_reader_tabs.moc"
