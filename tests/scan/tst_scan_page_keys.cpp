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

// The scan tab by keyboard and by a handheld reader: where the keys are, and what moves the
// list's current row.
class TestScanPageKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void keyboardReachesEveryControl();
    void fieldKeepsTheKeyboardAfterReturn();
    void fieldHasTheKeyboardBackAfterTheProductPage();
    void narrowingHandsTheSideColumnsFocusToTheList();
    void onlyAClickMovesTheCurrentRow_data();
    void onlyAClickMovesTheCurrentRow();
};

void TestScanPageKeys::keyboardReachesEveryControl()
{
    ScanScreen s(900);
    s.enter(kHeliumCode);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHeliumCode});
    QApplication::setActiveWindow(&s.window);

    ScanPage *layout = s.layout();
    const QList<QWidget *> order{layout->barcodeField(), layout->scanButton(), layout->clearButton(),
                                 layout->listView()};
    for (QWidget *control : order) {
        QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
    }
    // Tab goes through them in reading order (inner widgets without tab focus skipped).
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = order.at(i)->nextInFocusChain();
        while (next && next != order.at(i + 1) && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, order.at(i + 1));
    }

    // In the list, Left reaches the add-to-cart button and Enter presses it; Right and Space the row.
    ScannedProductListView *list = layout->listView();
    list->setFocus();
    QSignalSpy cart(list, &ScannedProductListView::addToCartTapped);
    QSignalSpy rows(list, &ScannedProductListView::rowTapped);
    QTest::keyClick(list, Qt::Key_Left);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(cart.size(), 1);
    const auto controller = s.container.read(cartProvider);
    QTRY_COMPARE(controller->state().normalEntries.size(), 1);
    QCOMPARE(controller->state().normalEntries.first().quantity, 1);
    QCOMPARE(controller->state().normalEntries.first().product.materialNumber, QStringLiteral("102532101"));
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(s.model()->highlightedRow(), 0);

    // Enter presses the scan button too.
    layout->scanButton()->setFocus();
    s.cameraAvailable = false;
    QTest::keyClick(layout->scanButton(), Qt::Key_Return);
    QTRY_COMPARE(s.navigator->depth(), 2);
    qobject_cast<BarcodeScannerPage *>(s.navigator->currentPage())->cancel();
    QTRY_VERIFY(!s.page->isBusy());
}

// A handheld reader types each code and Return: after one code is looked up, the field has
// the keyboard again, and the next code replaces the one it shows.
void TestScanPageKeys::fieldKeepsTheKeyboardAfterReturn()
{
    ScanScreen s(1300);
    QVERIFY(s.focusField());
    InputField *field = s.layout()->barcodeField();

    s.read(kHeliumCode);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHeliumCode});
    QTRY_VERIFY(!s.page->isBusy());
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->text(), kHeliumCode);

    s.read(kAcetyleneCode);
    QTRY_COMPARE(s.rowCodes(), (QStringList{kAcetyleneCode, kHeliumCode}));
    QTRY_VERIFY(!s.page->isBusy());
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->text(), kAcetyleneCode);
}

// In the narrow layout a code read opens the product page, which takes the keys; closing
// it puts them back into the field for the next code.
void TestScanPageKeys::fieldHasTheKeyboardBackAfterTheProductPage()
{
    ScanScreen s(480);
    QVERIFY(s.focusField());
    InputField *field = s.layout()->barcodeField();
    s.read(kHeliumCode);
    QTRY_COMPARE(s.navigator->depth(), 2);
    QTRY_VERIFY(!s.page->isBusy());
    // The product page opens with the keys on its first control.
    QWidget *product = s.navigator->currentPage();
    QVERIFY(product->findChild<ProductInformationPage *>());
    QTRY_VERIFY(product->isAncestorOf(QApplication::focusWidget()));

    s.navigator->pop();

    QTRY_COMPARE(s.navigator->depth(), 1);
    QTRY_VERIFY(field->hasFocus());
    // The next code replaces the one shown.
    s.read(kAcetyleneCode);
    QTRY_COMPARE(s.navigator->depth(), 2);
    QCOMPARE(field->text(), kAcetyleneCode);
}

// With the keyboard in the chosen cylinder's card, a window narrowed until the side column
// goes away gives the focus to the list whose row the card showed, not to whatever control
// follows the column.
// The keys go to the row the side column showed, the newest code read, in view: Return
// then opens that product, not the row that was current before it came.
void TestScanPageKeys::narrowingHandsTheSideColumnsFocusToTheList()
{
    ScanScreen s(1300);
    QVERIFY(s.focusField());
    s.enter(kHeliumCode);
    QTRY_COMPARE(s.model()->highlightedRow(), 0);
    QTRY_VERIFY(!s.page->isBusy());
    s.enter(kAcetyleneCode);
    QTRY_COMPARE(s.rowCodes(), (QStringList{kAcetyleneCode, kHeliumCode}));
    QTRY_COMPARE(s.model()->highlightedRow(), 0);
    QTRY_VERIFY(!s.page->isBusy());
    QWidget *column = s.page->sideColumn();
    const auto controlInColumn = [column]() -> QWidget * {
        for (QWidget *w : column->findChildren<QWidget *>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                return w;
        }
        return nullptr;
    };
    QTRY_VERIFY(controlInColumn());
    controlInColumn()->setFocus();
    QTRY_VERIFY(column->isAncestorOf(QApplication::focusWidget()));

    s.resize(480);
    QTRY_VERIFY(!s.page->sideColumnShown());
    ScannedProductListView *list = s.layout()->listView();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(s.navigator->depth(), 2);
    QCOMPARE(s.page->selectedCode(), kAcetyleneCode);
}

void TestScanPageKeys::onlyAClickMovesTheCurrentRow_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released"); // -1: still held
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("click") << 1 << 1 << 1;
    QTest::newRow("held") << 1 << -1 << 0;
    QTest::newRow("dragged onto another row") << 1 << 2 << 0;
    QTest::newRow("dragged off the current row") << 0 << 1 << 0;
}

// The current row is the one the keyboard acts on and the side column shows: a press, or a
// pointer dragged with the button held, leaves it where it is.
void TestScanPageKeys::onlyAClickMovesTheCurrentRow()
{
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(int, currentAfter);
    ScanScreen s(480);
    for (const QString &code : {QStringLiteral("D740299"), QStringLiteral("55444"), kHeliumCode}) {
        s.enter(code);
        QTRY_VERIFY(!s.page->isBusy());
        if (s.navigator->depth() > 1)
            s.navigator->pop();
        QTRY_COMPARE(s.navigator->depth(), 1);
    }
    QTRY_COMPARE(s.rowCodes().size(), 3);
    ScannedProductListView *list = s.layout()->listView();
    list->setCurrentIndex(s.model()->index(0));
    // Clear of the row's add-to-cart button.
    const auto middle = [list, &s](int row) {
        const QRect rect = list->visualRect(s.model()->index(row));
        return QPoint(rect.left() + rect.width() * 2 / 3, rect.center().y());
    };
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, middle(pressed));
    QCOMPARE(list->currentIndex().row(), 0);
    if (released >= 0) {
        if (released != pressed)
            QTest::mouseMove(list->viewport(), middle(released));
        QCOMPARE(list->currentIndex().row(), 0);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, middle(released));
    }
    QCOMPARE(list->currentIndex().row(), currentAfter);
    if (released < 0)
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, middle(pressed));
    if (s.navigator->depth() > 1)
        s.navigator->pop();
}

KESTRIO_TEST_MAIN(TestScanPageKeys)
#include "tst_scan_page_keys.moc"
