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

// The camera scanner of the scan tab: a route of the tab, its camera running only while it is
// seen, loaded on first use, and reading the pictures of its source.
class TestScannerPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void scannerReadsThePicturesOfItsSource();
    void scannerIsARouteOfTheScanTab_data();
    void scannerIsARouteOfTheScanTab();
    void cameraRunsOnlyWhileTheScannerIsSeen_data();
    void cameraRunsOnlyWhileTheScannerIsSeen();
    void scannerTakesTheKeysOnlyWhenItOpens();
    void cameraComesFromTheModuleLoadedOnFirstUse();
    void previewConvertsOffTheUiThreadAndSkipsStaleFrames();
};

void TestScannerPage::scannerReadsThePicturesOfItsSource()
{
    ScanScreen s(1300);
    s.picture = barcodePicture(ZXing::BarcodeFormat::Code128, kHeliumCode.toStdString(), 400, 120);
    QTest::mouseClick(s.layout()->scanButton(), Qt::LeftButton);
    QVERIFY(s.page->isBusy());
    QTRY_COMPARE(s.rowCodes(), QStringList{kHeliumCode});
    QTRY_VERIFY(!s.page->isBusy());
    QCOMPARE(s.layout()->barcodeField()->text(), kHeliumCode);
    QCOMPARE(s.navigator->depth(), 1);
    // A scanned code is a barcode, never a cylinder number.
    QVERIFY(
        !s.container.read(scannedItemsNotifierProvider)->state()->scannedItems.first().couldBeCylinderNumber);
}

void TestScannerPage::scannerIsARouteOfTheScanTab_data()
{
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("app bar's back button") << QStringLiteral("back button");
    QTest::newRow("Alt+Left") << QStringLiteral("alt+left");
    QTest::newRow("mouse Back button") << QStringLiteral("mouse back");
}

// The scanner is a page of the scan tab: it covers the tab's area, the app bar (with its
// back button now) and the bottom bar stay in view. Without a camera it says so, and every
// way of closing it gives nothing and stays on the scan tab.
void TestScannerPage::scannerIsARouteOfTheScanTab()
{
    QFETCH(QString, closedBy);
    S::load(QStringLiteral("de_AT"));
    const auto backToEnglish = qScopeGuard([] { S::load(QStringLiteral("en")); });
    ScanScreen s(480, true);
    s.cameraAvailable = false;
    QVERIFY(!s.tabs->leading());

    QTest::mouseClick(s.layout()->scanButton(), Qt::LeftButton);
    QTRY_COMPARE(s.navigator->depth(), 2);
    auto *scanner = qobject_cast<BarcodeScannerPage *>(s.navigator->currentPage());
    QVERIFY(scanner);
    QCOMPARE(s.dialogs->dialogCount(), 0);
    QVERIFY(s.page->isBusy());
    QTRY_VERIFY(scanner->isVisible());
    const QRect area(scanner->mapTo(&s.window, QPoint()), scanner->size());
    QCOMPARE(area, QRect(s.navigator->mapTo(&s.window, QPoint()), s.navigator->size()));
    MainAppBar *appBar = s.tabs->appBar();
    QVERIFY(appBar->isVisible() && s.tabs->bottomBar()->isVisible());
    QVERIFY(area.top() >= appBar->mapTo(&s.window, QPoint(0, appBar->height())).y());
    QVERIFY(area.bottom() < s.tabs->bottomBar()->mapTo(&s.window, QPoint()).y());
    QTRY_VERIFY(s.tabs->leading());

    QTRY_VERIFY(scanner->messageLabel()->isVisible());
    QCOMPARE(scanner->messageLabel()->text(),
             QStringLiteral("Auf diesem Computer wurde keine Kamera gefunden."));
    QCOMPARE(scanner->messageLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(scanner->cancelButton()->accessibleName(), QStringLiteral("Abbrechen"));

    QSignalSpy finished(scanner, &BarcodeScannerPage::finished);
    QTRY_VERIFY(scanner->cancelButton()->hasFocus());
    if (closedBy == u"cancel")
        QTest::mouseClick(scanner->cancelButton(), Qt::LeftButton);
    else if (closedBy == u"escape")
        QTest::keyClick(scanner->cancelButton(), Qt::Key_Escape);
    else if (closedBy == u"back button")
        QTest::mouseClick(qobject_cast<QAbstractButton *>(s.tabs->leading()), Qt::LeftButton);
    else if (closedBy == u"alt+left")
        QTest::keyClick(scanner->cancelButton(), Qt::Key_Left, Qt::AltModifier);
    else
        QTest::mouseClick(scanner, Qt::BackButton);
    QTRY_COMPARE(s.navigator->depth(), 1);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<std::optional<QString>>(), std::nullopt);
    QCOMPARE(s.tabs->currentIndex(), 2);
    QTRY_VERIFY(!s.tabs->leading());
    QTRY_VERIFY(!s.page->isBusy());
    QCOMPARE(s.rowCodes(), QStringList());
    QCOMPARE(s.container.read(scannedItemsNotifierProvider)->state()->scannedItems.size(), 0);
}

void TestScannerPage::cameraRunsOnlyWhileTheScannerIsSeen_data()
{
    QTest::addColumn<bool>("minimised"); // else another tab
    QTest::addColumn<bool>("readingAtHide");
    QTest::newRow("another tab") << false << false;
    QTest::newRow("another tab, a frame being read") << false << true;
    // The pages of a minimised window get spontaneous hide events and stay "visible".
    QTest::newRow("window minimised") << true << false;
    QTest::newRow("window minimised, a frame being read") << true << true;
}

// Out of sight the camera stops and nothing is read: neither a frame still on its way nor
// the code found in a frame taken just before acts on the hidden tab (no history entry, no
// product page). Back in sight the camera starts again and reads.
void TestScannerPage::cameraRunsOnlyWhileTheScannerIsSeen()
{
    QFETCH(bool, minimised);
    QFETCH(bool, readingAtHide);
    ScanScreen s(480, true);
    const QImage helium = barcodePicture(ZXing::BarcodeFormat::Code128, kHeliumCode.toStdString(), 400, 120);
    QTest::mouseClick(s.layout()->scanButton(), Qt::LeftButton);
    QTRY_COMPARE(s.navigator->depth(), 2);
    auto *scanner = qobject_cast<BarcodeScannerPage *>(s.navigator->currentPage());
    QVERIFY(scanner && s.source);
    QTRY_VERIFY(s.source->running);
    QCOMPARE(s.source->starts, 1);
    QSignalSpy finished(scanner, &BarcodeScannerPage::finished);
    const auto taken = countingFrame(helium, true);
    // A worker left waiting would hold the program at its end.
    const auto openAtEnd = qScopeGuard([taken] { taken->open(); });
    if (readingAtHide) {
        s.source->offer(taken);
        QVERIFY(scanner->frameScanner()->isDecoding());
    }

    if (minimised) {
        s.window.showMinimized();
    } else {
        QTest::mouseClick(s.tabs->bottomBar()->item(0), Qt::LeftButton);
        QCOMPARE(s.tabs->currentIndex(), 0);
    }
    QVERIFY(!s.source->running);
    const auto late = countingFrame(helium);
    s.source->offer(late);
    QCOMPARE(late.use_count(), 1); // nobody kept it to read
    if (readingAtHide) {
        taken->open();
        QTRY_VERIFY(!scanner->frameScanner()->isDecoding());
    }
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(s.navigator->currentPage(), scanner);
    QCOMPARE(s.container.read(scannedItemsNotifierProvider)->state()->scannedItems.size(), 0);
    QCOMPARE(late->reads(), 0);

    if (minimised) {
        s.window.showNormal();
    } else {
        QTest::mouseClick(s.tabs->bottomBar()->item(2), Qt::LeftButton);
        QCOMPARE(s.tabs->currentIndex(), 2);
    }
    QTRY_VERIFY(s.source->running);
    QCOMPARE(s.source->starts, 2);
    s.source->offer(countingFrame(helium));
    QTRY_COMPARE(finished.size(), 1);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHeliumCode});
    QTRY_VERIFY(s.navigator->currentPage()->findChild<ProductInformationPage *>());
}

// A keyboard user opening the scanner finds CANCEL focused; one arrowing along the tab bar
// past the scan tab, where the scanner is open, keeps the keys on the bar.
void TestScannerPage::scannerTakesTheKeysOnlyWhenItOpens()
{
    ScanScreen s(480, true);
    QApplication::setActiveWindow(&s.window);
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    ScanButton *scan = s.layout()->scanButton();
    scan->setFocus();
    QTRY_VERIFY(scan->hasFocus());
    QTest::keyClick(scan, Qt::Key_Return);
    QTRY_COMPARE(s.navigator->depth(), 2);
    auto *scanner = qobject_cast<BarcodeScannerPage *>(s.navigator->currentPage());
    QVERIFY(scanner);
    QCOMPARE(QApplication::focusWidget(), scanner->cancelButton());

    BottomNavigationBar *bar = s.tabs->bottomBar();
    bar->item(2)->setFocus();
    QTRY_VERIFY(bar->item(2)->hasFocus());
    QTest::keyClick(bar->item(2), Qt::Key_Left);
    QCOMPARE(s.tabs->currentIndex(), 1);
    QVERIFY(!scanner->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(s.tabs->currentIndex(), 2);
    QVERIFY(scanner->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), bar->item(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(s.tabs->currentIndex(), 3);
}

void TestScannerPage::cameraComesFromTheModuleLoadedOnFirstUse()
{
    // Without the module found and its entry point exported, every machine would seem to
    // have no camera.
    const OpenCameraFeed open = cameraModuleEntry();
    QVERIFY(open != nullptr);
    QVERIFY(cameraModuleEntry() == open);
    // With a camera or without one, the source opens and closes the feed cleanly.
    CameraFrameSource source;
    QSignalSpy failed(&source, &FrameSource::failed);
    source.stop();
    QCOMPARE(failed.size(), 0);
}

void TestScannerPage::previewConvertsOffTheUiThreadAndSkipsStaleFrames()
{
    ScannerPreview preview(Qt::red);
    preview.resize(320, 240);
    QSignalSpy shown(&preview, &ScannerPreview::frameShown);
    QImage picture(640, 240, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const auto first = countingFrame(picture, true);
    const auto stale = countingFrame(picture);
    const auto latest = countingFrame(picture);

    // While the first frame converts, the next waits and a newer one replaces it.
    preview.setFrame(first);
    preview.setFrame(stale);
    preview.setFrame(latest);
    first->open();
    QTRY_COMPARE(shown.size(), 2);
    QCOMPARE(first->reads(), 1);
    QCOMPARE(stale->reads(), 0);
    QCOMPARE(latest->reads(), 1);
    QVERIFY(!first->readOn(QThread::currentThread()));
    QVERIFY(!latest->readOn(QThread::currentThread()));
    // Converted to the widget's size: painting only copies it.
    QCOMPARE(preview.frame().deviceIndependentSize().toSize(), QSize(320, 120));
}

KESTRIO_TEST_MAIN(TestScannerPage)
#include "tst_scanner_page.moc"
