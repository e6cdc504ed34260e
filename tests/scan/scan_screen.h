/*
 * Builds the scan page in a real, shown window for widget tests, with pictures in place of the
 * camera and test repositories in place of the program's. ScanScreen's constructor loads four
 * cylinders into a fake product repository and overrides the product, history, cart and
 * frame-source providers in its own ProviderContainer. It then places the page either in a
 * Navigator or on the third of four tabs, and waits until the window is exposed and the history
 * notifier has loaded. Whenever the page asks for a frame source, the factory builds a new
 * PictureFrameSource from the current cameraAvailable and picture, so tests set those first. The
 * helpers type into the barcode field and read the barcodes back from the list model.
 */
#pragma once

#include "scan_fixture.h"

#include "app/widgets/main_tab_navigation.h"
#include "cart/controller/cart_controller.h"
#include "common/user_notifications_handler.h"
#include "platform/state/provider_container.h"
#include "repo/provider/provider.h"
#include "scan/pages/scan_page.h"
#include "scan/pages/stateful_scan_page.h"
#include "scan/provider/scan_provider.h"
#include "scan/service/frame_source.h"
#include "scan/service/image_scan_frame.h"
#include "scan/widgets/camera_frame_source.h"
#include "scan/widgets/scanned_product_list_model.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace kestrio::test {

inline const QString kHeliumCode = QStringLiteral("54258781");
inline const QString kAcetyleneCode = QStringLiteral("56914878");

// Pictures instead of a camera: the same picture again and again while started (none
// without a picture), and the frames a test hands in.
class PictureFrameSource : public FrameSource {
public:
    PictureFrameSource(bool available, QImage picture)
        : m_available(available)
        , m_picture(std::move(picture))
    {
        // Every 20 ms tick emits a new frame of the same picture, about 50 a second; a null
        // picture emits nothing, so a started source can stay silent.
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_picture.isNull())
                Q_EMIT frameReady(std::make_shared<ImageScanFrame>(m_picture));
        });
    }
    bool isAvailable() const override { return m_available; }
    void start() override
    {
        // starts counts every start so a test can tell whether the page started the camera again;
        // running reflects only the latest start or stop.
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
struct ScanScreen {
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

    explicit ScanScreen(int width, bool inTabs = false)
    {
        // Three of the cylinders have barcodes and D740299 has none; all four are in stock because
        // inStock defaults to true.
        products.load({cylinder(QStringLiteral("D740206"), kHeliumCode),
                       cylinder(QStringLiteral("D740210"), kAcetyleneCode, true, QStringLiteral("Acetylene")),
                       cylinder(QStringLiteral("55444"), QStringLiteral("56930046")),
                       cylinder(QStringLiteral("D740299"), std::nullopt)});
        container.overrideWithValue(productRepositoryProvider, products.repo);
        container.overrideWithValue(scannedItemRepositoryProvider, historyIn(dir.path()));
        container.overrideWithValue(
            cartProvider,
            std::make_shared<CartController>(QList<CartAddress>(), nullptr, CartCustomer(), products.repo,
                                             nullptr, std::make_shared<UserNotificationsHandler>()));
        // The lambda reads cameraAvailable and picture when it is called, not here, and the
        // QPointer becomes null once the page deletes that source.
        container.overrideWithValue<FrameSourceFactory>(
            frameSourceFactoryProvider,
            [this]() -> FrameSource * { return source = new PictureFrameSource(cameraAvailable, picture); });
        dialogs = new DialogHost(&window);
        state = new LayoutState;
        dialogs->setContent(state);
        page = new StatefulScanPage(container);
        if (inTabs) {
            QList<MainTabNavigationItem> items;
            // Four tabs with placeholder labels; only index 2 builds the scan page, and that tab
            // is tapped before its navigator is taken.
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
        // The window has no layout, so the dialog host's geometry is set by hand to cover it;
        // resize() repeats this for the same reason.
        dialogs->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The history loads asynchronously, so tests start only after the notifier reports it
        // loaded.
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
        // Return after setText submits the field's text the way a key press in the field would.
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
        // Keys go to the window handle, not to a widget, so they reach whichever widget holds
        // focus, which focusField prepares; toLatin1 limits codes to Latin-1 characters.
        for (const QChar c : code)
            QTest::keyClick(window.windowHandle(), c.toLatin1());
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    }

    QStringList rowCodes() const
    {
        QStringList result;
        // A row without a barcode gives an empty string, so the result has one entry per row, in
        // model order.
        for (const auto &row : model()->rows())
            result.append(row.product.barcode.value_or(QString()));
        return result;
    }
};

} // namespace kestrio::test
