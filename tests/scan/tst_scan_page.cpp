/*
 * Qt Test cases for the scan tab's list of looked-up codes. One case checks the list model on its
 * own. Each other case builds a fresh ScanScreen at a window width: 1300 shows the side column and
 * 480 hides it. Codes go in through enter(), and the QTRY_ macros wait for lookups, which finish
 * later while the page reports isBusy(). Results are read back through rowCodes(), the model's
 * highlighted row, the side column's shown product and the navigator's depth.
 */
#include "barcode_pictures.h"
#include "counting_scan_frame.h"
#include "scan_screen.h"

#include "app/widgets/bottom_navigation_bar.h"
#include "app/widgets/main_app_bar.h"
#include "app/widgets/main_tab_navigation.h"
#include "app/widgets/tab_item_widget.h"
#include "cart/controller/cart_controller.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "product_information/widgets/product_information_page.h"
#include "product_information/widgets/stateful_product_information_column.h"
#include "repo/provider/provider.h"
#include "scan/pages/barcode_scanner_page.h"
#include "scan/pages/scan_page.h"
#include "scan/pages/stateful_scan_page.h"
#include "scan/provider/scan_provider.h"
#include "scan/service/barcode_frame_scanner.h"
#include "scan/service/frame_source.h"
#include "scan/service/image_scan_frame.h"
#include "scan/widgets/camera_frame_source.h"
#include "scan/widgets/camera_module.h"
#include "scan/widgets/scan_button.h"
#include "scan/widgets/scanned_product_list_model.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "scan/widgets/scanner_preview.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_outlined_button.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/blocking_progress_indicator.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kestrio;
using namespace kestrio::test;

// The scan tab's list: codes typed or read, the rows they make, and what a row opens.
class TestScanPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        // Test mode sends QStandardPaths to test-only locations, so runs do not read or write the
        // user's real data.
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void listModelMovesRowsInPlace();
    void typedCodes_data();
    void typedCodes();
    void wideLayoutShowsTheNewCylindersCard();
    void narrowLayoutOpensTheProductPage();
    void clearEmptiesTheListForGood();
};

void TestScanPage::listModelMovesRowsInPlace()
{
    ScannedProductListModel model;
    // The tester checks each change the model signals against the QAbstractItemModel rules and
    // fails the test through QtTest on any breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Builds a row whose key, material name and barcode are all the given letter, so rows can be
    // told apart by that letter alone.
    const auto row = [](const char *key) {
        SimpleProduct product;
        product.materialName = QString::fromLatin1(key);
        product.barcode = QString::fromLatin1(key);
        return ScannedProductListModel::Row{QString::fromLatin1(key), product};
    };
    model.setRows({row("A"), row("B"), row("C")});
    // A persistent index only keeps following row C if setRows moves existing rows rather than
    // resetting the model.
    const QPersistentModelIndex c(model.index(2));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // A,B,C becomes C,A: B is removed and C moves from row 2 to row 0, with no reset.
    model.setRows({row("C"), row("A")});
    QCOMPARE(c.row(), 0);
    // Putting D and B ahead of it pushes C to row 2.
    model.setRows({row("D"), row("B"), row("C"), row("A")});
    QCOMPARE(c.row(), 2);
    ScannedProductListModel::Row renamed = row("C");
    renamed.product.materialName = QStringLiteral("C2");
    // The same key with a new material name updates the row in place, so the display role of the
    // same persistent index now reads C2.
    model.setRows({row("D"), row("B"), renamed, row("A")});
    QCOMPARE(c.data().toString(), QStringLiteral("C2"));
    QCOMPARE(resets.size(), 0);
    QCOMPARE(model.rows().size(), 4);

    model.setHighlightedRow(2);
    QVERIFY(c.data(ScannedProductListModel::HighlightedRole).toBool());
    // A new list leaves the highlight to the page.
    model.setRows({row("C")});
    // Any new list clears the highlight to -1, even when the highlighted key is still present.
    QCOMPARE(model.highlightedRow(), -1);
    model.setRows({});
    // Emptying the list removes C, so its persistent index becomes invalid.
    QVERIFY(!c.isValid());
}

void TestScanPage::typedCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    // Each row pairs what is typed with the row codes expected afterwards; an empty list means no
    // row is added.
    QTest::newRow("four characters") << QStringLiteral("5544") << QStringList();
    QTest::newRow("five-character cylinder number")
        << QStringLiteral("55444") << QStringList{QStringLiteral("56930046")};
    QTest::newRow("barcode") << kHeliumCode << QStringList{kHeliumCode};
    QTest::newRow("cylinder number of a barcoded cylinder")
        << QStringLiteral("D740206") << QStringList{kHeliumCode};
    QTest::newRow("unknown") << QStringLiteral("12345678") << QStringList();
}

void TestScanPage::typedCodes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    ScanScreen s(1300);
    s.enter(typed);
    // The lookup runs asynchronously, so rows are compared only after the page stops being busy.
    QTRY_VERIFY(!s.page->isBusy());
    QTRY_COMPARE(s.rowCodes(), rows);
    // A short text is left in the field; a looked-up one stays there too.
    QCOMPARE(s.layout()->barcodeField()->text(), typed);
    // The empty message shows exactly when the expected list has no rows.
    QCOMPARE(s.layout()->emptyMessage()->isVisible(), rows.isEmpty());
}

void TestScanPage::wideLayoutShowsTheNewCylindersCard()
{
    ScanScreen s(1300);
    QVERIFY(s.page->sideColumnShown());
    const auto information = s.container.read(productInformationNotifierProvider);
    // Maps the side column's shown product, an order ID, back to its barcode. It gives nullopt
    // when nothing is shown and "not listed" when the ID matches none of the page's products.
    const auto shownCode = [&s]() -> std::optional<QString> {
        const std::optional<QString> shown = s.page->sideColumn()->shownProduct();
        if (!shown)
            return std::nullopt;
        for (const FullProduct &product : s.page->products()) {
            if (product.uniqueOrderID() == *shown)
                return product.barCode();
        }
        return QStringLiteral("not listed");
    };

    s.enter(kHeliumCode);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHeliumCode});
    // In the wide layout the newest row is highlighted and its card is shown beside the list.
    QTRY_COMPARE(s.model()->highlightedRow(), 0);
    QVERIFY(s.layout()->listView()->information());
    QCOMPARE(shownCode(), std::optional<QString>(kHeliumCode));

    // The same cylinder by its cylinder number is listed once.
    s.enter(QStringLiteral("D740210"));
    // A new code goes to the top and takes the highlight.
    QTRY_COMPARE(s.rowCodes(), (QStringList{kAcetyleneCode, kHeliumCode}));
    QTRY_COMPARE(s.model()->highlightedRow(), 0);
    QCOMPARE(shownCode(), std::optional<QString>(kAcetyleneCode));
    s.enter(kHeliumCode);
    // The same cylinder entered by barcode and then by cylinder number moves to the top once; the
    // list still has two rows.
    s.enter(QStringLiteral("D740206"));
    QTRY_COMPARE(s.rowCodes(), (QStringList{kHeliumCode, kAcetyleneCode}));

    // A cylinder without a barcode is listed but cannot be chosen: the side keeps the description.
    s.enter(QStringLiteral("D740299"));
    // The cylinder without a barcode gives a row with an empty code, so nothing can be
    // highlighted.
    QTRY_COMPARE(s.rowCodes(), (QStringList{QString(), kHeliumCode, kAcetyleneCode}));
    QCOMPARE(s.model()->highlightedRow(), -1);
    QCOMPARE(shownCode(), std::nullopt);

    // A tap chooses a row. The choice is the page's own: the shared product of the
    // stock and history tabs (which a tab tap clears) neither holds nor takes it.
    Q_EMIT s.layout()->listView()->rowTapped(2);
    QCOMPARE(s.model()->highlightedRow(), 2);
    // A tap in the wide layout shows the product in the side column and opens no page.
    QCOMPARE(s.navigator->depth(), 1);
    QCOMPARE(shownCode(), std::optional<QString>(kAcetyleneCode));
    QCOMPARE(information->state(), std::nullopt);
    // Setting and then clearing the shared notifier must leave the page's own choice untouched.
    information->setProduct(s.page->products().at(1));
    information->setProduct(std::nullopt);
    QCOMPARE(s.model()->highlightedRow(), 2);
    QCOMPARE(s.page->selectedCode(), kAcetyleneCode);
    QCOMPARE(shownCode(), std::optional<QString>(kAcetyleneCode));
}

void TestScanPage::narrowLayoutOpensTheProductPage()
{
    // At 480 wide there is no side column, so a lookup opens a product page instead.
    ScanScreen s(480);
    QVERIFY(!s.page->sideColumnShown());
    s.enter(QStringLiteral("D740206"));
    QTRY_COMPARE(s.navigator->depth(), 2);
    QVERIFY(s.navigator->currentPage()->findChild<ProductInformationPage *>());
    // Opening the product page does not highlight a row and leaves the list without a card.
    QCOMPARE(s.model()->highlightedRow(), -1);
    QVERIFY(!s.layout()->listView()->information());
    s.navigator->pop();
    QTRY_COMPARE(s.navigator->depth(), 1);

    // The newest entry again: the field shows it, nothing opens.
    s.enter(kHeliumCode);
    QTRY_VERIFY(!s.page->isBusy());
    QCOMPARE(s.layout()->barcodeField()->text(), kHeliumCode);
    QCOMPARE(s.navigator->depth(), 1);

    // A new cylinder without a barcode opens by its cylinder number; a tap on its row opens
    // nothing, since the row has no barcode to choose it by.
    s.enter(QStringLiteral("D740299"));
    // Two rows: the barcodeless cylinder at the top, then the helium row.
    QTRY_COMPARE(s.rowCodes().size(), 2);
    QTRY_COMPARE(s.navigator->depth(), 2);
    s.navigator->pop();
    QTRY_COMPARE(s.navigator->depth(), 1);
    // Row 0 is the barcodeless row; tapping it opens nothing.
    Q_EMIT s.layout()->listView()->rowTapped(0);
    QCOMPARE(s.navigator->depth(), 1);
    Q_EMIT s.layout()->listView()->rowTapped(1);
    QTRY_COMPARE(s.navigator->depth(), 2);
    s.navigator->pop();

    // Widening keeps the choice and shows it in the side column.
    s.resize(1300);
    QTRY_VERIFY(s.page->sideColumnShown());
    // After widening, the tapped row 1 is highlighted and shown in the side column.
    QTRY_COMPARE(s.model()->highlightedRow(), 1);
}

void TestScanPage::clearEmptiesTheListForGood()
{
    ScanScreen s(1300);
    s.enter(kHeliumCode);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHeliumCode});
    s.layout()->clearButton()->click();
    QTRY_COMPARE(s.rowCodes(), QStringList());
    QVERIFY(s.layout()->emptyMessage()->isVisible());
    QCOMPARE(s.page->selectedCode(), QString());

    // New deliveries do not bring the cleared entries back.
    s.products.repo->clear();
    const auto stream = s.products.repo->allStream();
    QTRY_VERIFY(!s.products.api->deliveryCalls.last()->released());
    s.products.api->answerDeliveries(
        DeliveryResult::ok(DeliveryData{{cylinder(QStringLiteral("D740206"), kHeliumCode)}}));
    QTRY_VERIFY(!s.products.repo->dataTooOld());
    // The repository is fresh again, yet the cleared list stays empty.
    QCOMPARE(s.rowCodes(), QStringList());
}

KESTRIO_TEST_MAIN(TestScanPage)
#include "tst_scan_page.moc"
