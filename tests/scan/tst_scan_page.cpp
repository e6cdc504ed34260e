#include "barcode_pictures.h"
#include "counting_scan_frame.h"
#include "scan_fixture.h"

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

namespace {

const QString kHelium = QStringLiteral("54258781");
const QString kAcetylene = QStringLiteral("56914878");

// Pictures instead of a camera: the same picture again and again while started (none
// without a picture), and the frames a test hands in.
class PictureFrameSource : public FrameSource {
public:
    PictureFrameSource(bool available, QImage picture)
        : m_available(available)
        , m_picture(std::move(picture))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_picture.isNull())
                Q_EMIT frameReady(std::make_shared<ImageScanFrame>(m_picture));
        });
    }
    bool isAvailable() const override { return m_available; }
    void start() override
    {
        ++starts;
        running = true;
        m_timer.start();
    }
    void stop() override
    {
        running = false;
        m_timer.stop();
    }
    // A frame as the camera delivers it, also one still on its way after a stop.
    void offer(const SharedScanFrame &frame) { Q_EMIT frameReady(frame); }

    int starts = 0;
    bool running = false;

private:
    bool m_available;
    QImage m_picture;
    QTimer m_timer;
};

// The scan page in a window of the given width, as the scan tab holds it (alone, or
// inside the main screen's tabs and bars), over a repository of four stocked cylinders.
struct Screen {
    QTemporaryDir dir;
    ScanRepoFixture products;
    ProviderContainer container;
    QWidget window;
    DialogHost *dialogs = nullptr;
    LayoutState *state = nullptr;
    Navigator *navigator = nullptr;
    MainTabNavigation *tabs = nullptr;
    StatefulScanPage *page = nullptr;
    bool cameraAvailable = true;
    QImage picture;
    QPointer<PictureFrameSource> source; // the last one made

    explicit Screen(int width, bool inTabs = false)
    {
        products.load({cylinder(QStringLiteral("D740206"), kHelium),
                       cylinder(QStringLiteral("D740210"), kAcetylene, true, QStringLiteral("Acetylene")),
                       cylinder(QStringLiteral("55444"), QStringLiteral("56930046")),
                       cylinder(QStringLiteral("D740299"), std::nullopt)});
        container.overrideWithValue(productRepositoryProvider, products.repo);
        container.overrideWithValue(scannedItemRepositoryProvider, historyIn(dir.path()));
        container.overrideWithValue(
            cartProvider,
            std::make_shared<CartController>(QList<CartAddress>(), nullptr, CartCustomer(), products.repo,
                                             nullptr, std::make_shared<UserNotificationsHandler>()));
        container.overrideWithValue<FrameSourceFactory>(
            frameSourceFactoryProvider,
            [this]() -> FrameSource * { return source = new PictureFrameSource(cameraAvailable, picture); });
        dialogs = new DialogHost(&window);
        state = new LayoutState;
        dialogs->setContent(state);
        page = new StatefulScanPage(container);
        if (inTabs) {
            QList<MainTabNavigationItem> items;
            for (int i = 0; i < 4; ++i) {
                items.append({char32_t(0xE801 + i), QString::number(i),
                              [this, i]() -> QWidget * {
                                  if (i == 2)
                                      return new PageLayout(page);
                                  return new QLabel(QString::number(i));
                              },
                              nullptr});
            }
            tabs = new MainTabNavigation(items, nullptr);
            tabs->onItemTapped(2);
            navigator = tabs->navigatorAt(2);
            state->setContent(tabs);
        } else {
            navigator = new Navigator(new PageLayout(page));
            state->setContent(navigator);
        }
        window.resize(width, 800);
        dialogs->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(container.read(scannedItemsNotifierProvider)->isLoaded());
    }

    void resize(int width)
    {
        window.resize(width, 800);
        dialogs->setGeometry(window.rect());
    }

    ScanPage *layout() const { return page->page(); }
    ScannedProductListModel *model() const { return layout()->listModel(); }

    void enter(const QString &text)
    {
        InputField *field = layout()->barcodeField();
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The window active and the keyboard in the field, as a handheld reader finds it.
    bool focusField()
    {
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        layout()->barcodeField()->setFocus();
        return QTest::qWaitFor([this] { return layout()->barcodeField()->hasFocus(); });
    }

    // Types the code and Return into whatever has the keyboard, as a handheld reader does.
    void read(const QString &code)
    {
        for (const QChar c : code)
            QTest::keyClick(window.windowHandle(), c.toLatin1());
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    }

    QStringList rowCodes() const
    {
        QStringList result;
        for (const auto &row : model()->rows())
            result.append(row.product.barcode.value_or(QString()));
        return result;
    }
};

} // namespace

class TestScanPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void listModelMovesRowsInPlace();
    void typedCodes_data();
    void typedCodes();
    void wideLayoutShowsTheNewCylindersCard();
    void narrowLayoutOpensTheProductPage();
    void clearEmptiesTheListForGood();
    void scannerReadsThePicturesOfItsSource();
    void scannerIsARouteOfTheScanTab_data();
    void scannerIsARouteOfTheScanTab();
    void cameraRunsOnlyWhileTheScannerIsSeen_data();
    void cameraRunsOnlyWhileTheScannerIsSeen();
    void scannerTakesTheKeysOnlyWhenItOpens();
    void cameraComesFromTheModuleLoadedOnFirstUse();
    void previewConvertsOffTheUiThreadAndSkipsStaleFrames();
    void keyboardReachesEveryControl();
    void fieldKeepsTheKeyboardAfterReturn();
    void fieldHasTheKeyboardBackAfterTheProductPage();
    void narrowingHandsTheSideColumnsFocusToTheList();
    void onlyAClickMovesTheCurrentRow_data();
    void onlyAClickMovesTheCurrentRow();
};

void TestScanPage::listModelMovesRowsInPlace()
{
    ScannedProductListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto row = [](const char *key) {
        SimpleProduct product;
        product.materialName = QString::fromLatin1(key);
        product.barcode = QString::fromLatin1(key);
        return ScannedProductListModel::Row{QString::fromLatin1(key), product};
    };
    model.setRows({row("A"), row("B"), row("C")});
    const QPersistentModelIndex c(model.index(2));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.setRows({row("C"), row("A")});
    QCOMPARE(c.row(), 0);
    model.setRows({row("D"), row("B"), row("C"), row("A")});
    QCOMPARE(c.row(), 2);
    ScannedProductListModel::Row renamed = row("C");
    renamed.product.materialName = QStringLiteral("C2");
    model.setRows({row("D"), row("B"), renamed, row("A")});
    QCOMPARE(c.data().toString(), QStringLiteral("C2"));
    QCOMPARE(resets.size(), 0);
    QCOMPARE(model.rows().size(), 4);

    model.setHighlightedRow(2);
    QVERIFY(c.data(ScannedProductListModel::HighlightedRole).toBool());
    // A new list leaves the highlight to the page.
    model.setRows({row("C")});
    QCOMPARE(model.highlightedRow(), -1);
    model.setRows({});
    QVERIFY(!c.isValid());
}

void TestScanPage::typedCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("four characters") << QStringLiteral("5544") << QStringList();
    QTest::newRow("five-character cylinder number")
        << QStringLiteral("55444") << QStringList{QStringLiteral("56930046")};
    QTest::newRow("barcode") << kHelium << QStringList{kHelium};
    QTest::newRow("cylinder number of a barcoded cylinder")
        << QStringLiteral("D740206") << QStringList{kHelium};
    QTest::newRow("unknown") << QStringLiteral("12345678") << QStringList();
}

void TestScanPage::typedCodes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    Screen s(1300);
    s.enter(typed);
    QTRY_VERIFY(!s.page->isBusy());
    QTRY_COMPARE(s.rowCodes(), rows);
    // A short text is left in the field; a looked-up one stays there too.
    QCOMPARE(s.layout()->barcodeField()->text(), typed);
    QCOMPARE(s.layout()->emptyMessage()->isVisible(), rows.isEmpty());
}

void TestScanPage::wideLayoutShowsTheNewCylindersCard()
{
    Screen s(1300);
    QVERIFY(s.page->sideColumnShown());
    const auto information = s.container.read(productInformationNotifierProvider);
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

    s.enter(kHelium);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHelium});
    QTRY_COMPARE(s.model()->highlightedRow(), 0);
    QVERIFY(s.layout()->listView()->information());
    QCOMPARE(shownCode(), std::optional<QString>(kHelium));

    // The same cylinder by its cylinder number is listed once.
    s.enter(QStringLiteral("D740210"));
    QTRY_COMPARE(s.rowCodes(), (QStringList{kAcetylene, kHelium}));
    QTRY_COMPARE(s.model()->highlightedRow(), 0);
    QCOMPARE(shownCode(), std::optional<QString>(kAcetylene));
    s.enter(kHelium);
    s.enter(QStringLiteral("D740206"));
    QTRY_COMPARE(s.rowCodes(), (QStringList{kHelium, kAcetylene}));

    // A cylinder without a barcode is listed but cannot be chosen: the side keeps the description.
    s.enter(QStringLiteral("D740299"));
    QTRY_COMPARE(s.rowCodes(), (QStringList{QString(), kHelium, kAcetylene}));
    QCOMPARE(s.model()->highlightedRow(), -1);
    QCOMPARE(shownCode(), std::nullopt);

    // A tap chooses a row. The choice is the page's own: the shared product of the
    // stock and history tabs (which a tab tap clears) neither holds nor takes it.
    Q_EMIT s.layout()->listView()->rowTapped(2);
    QCOMPARE(s.model()->highlightedRow(), 2);
    QCOMPARE(s.navigator->depth(), 1);
    QCOMPARE(shownCode(), std::optional<QString>(kAcetylene));
    QCOMPARE(information->state(), std::nullopt);
    information->setProduct(s.page->products().at(1));
    information->setProduct(std::nullopt);
    QCOMPARE(s.model()->highlightedRow(), 2);
    QCOMPARE(s.page->selectedCode(), kAcetylene);
    QCOMPARE(shownCode(), std::optional<QString>(kAcetylene));
}

void TestScanPage::narrowLayoutOpensTheProductPage()
{
    Screen s(480);
    QVERIFY(!s.page->sideColumnShown());
    s.enter(QStringLiteral("D740206"));
    QTRY_COMPARE(s.navigator->depth(), 2);
    QVERIFY(s.navigator->currentPage()->findChild<ProductInformationPage *>());
    QCOMPARE(s.model()->highlightedRow(), -1);
    QVERIFY(!s.layout()->listView()->information());
    s.navigator->pop();
    QTRY_COMPARE(s.navigator->depth(), 1);

    // The newest entry again: the field shows it, nothing opens.
    s.enter(kHelium);
    QTRY_VERIFY(!s.page->isBusy());
    QCOMPARE(s.layout()->barcodeField()->text(), kHelium);
    QCOMPARE(s.navigator->depth(), 1);

    // A new cylinder without a barcode opens by its cylinder number; a tap on its row opens
    // nothing, since the row has no barcode to choose it by.
    s.enter(QStringLiteral("D740299"));
    QTRY_COMPARE(s.rowCodes().size(), 2);
    QTRY_COMPARE(s.navigator->depth(), 2);
    s.navigator->pop();
    QTRY_COMPARE(s.navigator->depth(), 1);
    Q_EMIT s.layout()->listView()->rowTapped(0);
    QCOMPARE(s.navigator->depth(), 1);
    Q_EMIT s.layout()->listView()->rowTapped(1);
    QTRY_COMPARE(s.navigator->depth(), 2);
    s.navigator->pop();

    // Widening keeps the choice and shows it in the side column.
    s.resize(1300);
    QTRY_VERIFY(s.page->sideColumnShown());
    QTRY_COMPARE(s.model()->highlightedRow(), 1);
}

void TestScanPage::clearEmptiesTheListForGood()
{
    Screen s(1300);
    s.enter(kHelium);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHelium});
    s.layout()->clearButton()->click();
    QTRY_COMPARE(s.rowCodes(), QStringList());
    QVERIFY(s.layout()->emptyMessage()->isVisible());
    QCOMPARE(s.page->selectedCode(), QString());

    // New deliveries do not bring the cleared entries back.
    s.products.repo->clear();
    const auto stream = s.products.repo->allStream();
    QTRY_VERIFY(!s.products.api->deliveryCalls.last()->released());
    s.products.api->answerDeliveries(
        DeliveryResult::ok(DeliveryData{{cylinder(QStringLiteral("D740206"), kHelium)}}));
    QTRY_VERIFY(!s.products.repo->dataTooOld());
    QCOMPARE(s.rowCodes(), QStringList());
}

void TestScanPage::scannerReadsThePicturesOfItsSource()
{
    Screen s(1300);
    s.picture = barcodePicture(ZXing::BarcodeFormat::Code128, kHelium.toStdString(), 400, 120);
    QTest::mouseClick(s.layout()->scanButton(), Qt::LeftButton);
    QVERIFY(s.page->isBusy());
    QTRY_COMPARE(s.rowCodes(), QStringList{kHelium});
    QTRY_VERIFY(!s.page->isBusy());
    QCOMPARE(s.layout()->barcodeField()->text(), kHelium);
    QCOMPARE(s.navigator->depth(), 1);
    // A scanned code is a barcode, never a cylinder number.
    QVERIFY(
        !s.container.read(scannedItemsNotifierProvider)->state()->scannedItems.first().couldBeCylinderNumber);
}

void TestScanPage::scannerIsARouteOfTheScanTab_data()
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
void TestScanPage::scannerIsARouteOfTheScanTab()
{
    QFETCH(QString, closedBy);
    S::load(QStringLiteral("de_AT"));
    const auto backToEnglish = qScopeGuard([] { S::load(QStringLiteral("en")); });
    Screen s(480, true);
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

void TestScanPage::cameraRunsOnlyWhileTheScannerIsSeen_data()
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
void TestScanPage::cameraRunsOnlyWhileTheScannerIsSeen()
{
    QFETCH(bool, minimised);
    QFETCH(bool, readingAtHide);
    Screen s(480, true);
    const QImage helium = barcodePicture(ZXing::BarcodeFormat::Code128, kHelium.toStdString(), 400, 120);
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
    QTRY_COMPARE(s.rowCodes(), QStringList{kHelium});
    QTRY_VERIFY(s.navigator->currentPage()->findChild<ProductInformationPage *>());
}

// A keyboard user opening the scanner finds CANCEL focused; one arrowing along the tab bar
// past the scan tab, where the scanner is open, keeps the keys on the bar.
void TestScanPage::scannerTakesTheKeysOnlyWhenItOpens()
{
    Screen s(480, true);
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

void TestScanPage::cameraComesFromTheModuleLoadedOnFirstUse()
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

void TestScanPage::previewConvertsOffTheUiThreadAndSkipsStaleFrames()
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

void TestScanPage::keyboardReachesEveryControl()
{
    Screen s(900);
    s.enter(kHelium);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHelium});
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
void TestScanPage::fieldKeepsTheKeyboardAfterReturn()
{
    Screen s(1300);
    QVERIFY(s.focusField());
    InputField *field = s.layout()->barcodeField();

    s.read(kHelium);
    QTRY_COMPARE(s.rowCodes(), QStringList{kHelium});
    QTRY_VERIFY(!s.page->isBusy());
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->text(), kHelium);

    s.read(kAcetylene);
    QTRY_COMPARE(s.rowCodes(), (QStringList{kAcetylene, kHelium}));
    QTRY_VERIFY(!s.page->isBusy());
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->text(), kAcetylene);
}

// In the narrow layout a code read opens the product page, which takes the keys; closing
// it puts them back into the field for the next code.
void TestScanPage::fieldHasTheKeyboardBackAfterTheProductPage()
{
    Screen s(480);
    QVERIFY(s.focusField());
    InputField *field = s.layout()->barcodeField();
    s.read(kHelium);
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
    s.read(kAcetylene);
    QTRY_COMPARE(s.navigator->depth(), 2);
    QCOMPARE(field->text(), kAcetylene);
}

KESTRIO_TEST_MAIN(TestScanPage)
// With the keyboard in the chosen cylinder's card, a window narrowed until the side column
// goes away gives the focus to the list whose row the card showed, not to whatever control
// follows the column.
// The keys go to the row the side column showed, the newest code read, in view: Return
// then opens that product, not the row that was current before it came.
void TestScanPage::narrowingHandsTheSideColumnsFocusToTheList()
{
    Screen s(1300);
    QVERIFY(s.focusField());
    s.enter(kHelium);
    QTRY_COMPARE(s.model()->highlightedRow(), 0);
    QTRY_VERIFY(!s.page->isBusy());
    s.enter(kAcetylene);
    QTRY_COMPARE(s.rowCodes(), (QStringList{kAcetylene, kHelium}));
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
    QCOMPARE(s.page->selectedCode(), kAcetylene);
}

void TestScanPage::onlyAClickMovesTheCurrentRow_data()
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
void TestScanPage::onlyAClickMovesTheCurrentRow()
{
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(int, currentAfter);
    Screen s(480);
    for (const QString &code : {QStringLiteral("D740299"), QStringLiteral("55444"), kHelium}) {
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

#include "tst_scan_page.moc"
