/*
 * Runs once for each supported locale and gathers faults from two helpers into one list. The
 * main-pages helper gives the app window a camera factory that returns no source and adds a custom
 * request to the cart. Then, at each width, it taps every tab, switches between the cart's halves,
 * and pushes the confirmation, the product card and the scanner, returning each tab to its first
 * page afterwards. The start-pages helper loads the locale, builds the log-in and storage-error
 * pages and reads them at each width. If a step fails, the helper returns a single fault that
 * names what did not show.
 */
#include "app/app_window_fixture.h"
#include "app/wrapped_texts.h"
#include "login/login_page_fixture.h"

#include "app/widgets/storage_error_page.h"
#include "cart/pages/cart_page.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "scan/pages/barcode_scanner_page.h"
#include "scan/widgets/camera_frame_source.h"
#include "support/launch_task.h"
#include "support/registered_test.h"
#include "widgets/foundation/navigator.h"

#include <QScopeGuard>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// Every page's wrapped texts, in every language in a narrow, a middle and a wide window: a
// line ends between words, never inside one.
class TestWrappedTextsPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::setUpWrappedTextChecks(); }

    void linesEndBetweenWords_data() { test::addLocaleRows(); }
    void linesEndBetweenWords()
    {
        QFETCH(QString, locale);
        // Faults from both helpers are joined, so one failure report covers them all.
        QStringList faults = faultsOfTheMainPages(locale);
        faults += faultsOfTheStartPages(locale);
        test::verifyWrappedWell(faults);
    }

private:
    // The tabs, the cart's two halves, and the pages pushed on a tab.
    static QStringList faultsOfTheMainPages(const QString &locale)
    {
        test::AppWindowFixture app(locale);
        // No camera: the scanner says so.
        app.container.overrideWithValue<FrameSourceFactory>(frameSourceFactoryProvider,
                                                            []() -> FrameSource * { return nullptr; });
        // QVERIFY can only return from a void function, so these helpers return a one-fault list
        // and stop instead.
        if (!app.show({test::kWrappedTextWidths.front(), test::kWrappedTextWindowHeight}))
            return {u"the window does not show"_s};
        // A wish of the user's own, for the request half.
        startDetached(app.cart->addCustomRequest(u"Prüfgas nach Kundenspezifikation, 10 l"_s), u"wish"_s);
        // The wait lasts until the cart state holds exactly one custom request, so the requests
        // half has a row to show.
        if (!QTest::qWaitFor([&app] { return app.cart->state().customRequests.size() == 1; }))
            return {u"the wish does not reach the cart"_s};

        QStringList faults;
        for (const int width : test::kWrappedTextWidths) {
            if (!test::showWrappedTextsAt(app.window, width))
                return {u"the window does not take the width %1"_s.arg(width)};
            const auto check = [&](const QString &where) {
                faults += test::wrappingFaults(app.window, u"%1 wide, %2"_s.arg(width).arg(where));
            };
            // The names follow the tab indices, so tab 2 is the scan tab that the scanner is
            // pushed on later.
            const QStringList tabs{u"stock"_s, u"history"_s, u"scan"_s, u"cart"_s};
            for (int tab = 0; tab < tabs.size(); ++tab) {
                app.tabs->tapTab(tab);
                check(tabs.at(tab));
            }
            // The cart was the last tab tapped, so the current navigator is the cart's.
            auto *cartPage = app.tabs->currentNavigator()->findChild<CartPage *>();
            auto *toRequests = cartPage ? cartPage->findChild<CartTypeSwitchButton *>() : nullptr;
            if (!toRequests)
                return {u"no switch between the cart's halves"_s};
            toRequests->click();
            if (!QTest::qWaitFor([cartPage] { return cartPage->cartType() == CartType::labLine; }))
                return {u"the cart does not show its requests"_s};
            check(u"cart, requests"_s);
            // Switching back leaves the cart on its normal half, ready for the next width.
            toRequests->click();

            QWidget *confirmation = app.pushConfirmation();
            if (!QTest::qWaitFor([confirmation] { return confirmation->isVisible(); }))
                return {u"the confirmation does not show"_s};
            check(u"confirmation"_s);
            // Going back to the first page keeps the next push from landing on top of the
            // confirmation.
            app.tabs->currentNavigator()->popUntilFirst();
            QWidget *card = app.pushProductCard();
            if (!card || !QTest::qWaitFor([card] { return card->isVisible(); }))
                return {u"the product card does not show"_s};
            check(u"product card"_s);
            app.tabs->currentNavigator()->popUntilFirst();
            app.tabs->tapTab(2);
            Navigator *scanTab = app.tabs->currentNavigator();
            // Because the camera factory returns null, the scanner shows its no-camera state.
            test::launch(BarcodeScannerPage::scan(app.container, scanTab));
            // A depth of 2 means the scanner sits on top of the scan tab's first page.
            if (!QTest::qWaitFor(
                    [scanTab] { return scanTab->depth() == 2 && scanTab->currentPage()->isVisible(); }))
                return {u"the scanner does not show"_s};
            check(u"scanner without a camera"_s);
            // This brings the scan tab back to its first page before the next width.
            scanTab->popUntilFirst();
        }
        return faults;
    }

    // What shows before the tabs: the log-in and the storage's failure.
    static QStringList faultsOfTheStartPages(const QString &locale)
    {
        // Loading the locale before the fixtures are built means their texts come out in this
        // language.
        S::load(locale);
        // The guard puts English back on every return path, early ones included.
        const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
        test::LoginPageFixture login;
        StorageErrorPage storageError;
        QStringList faults;
        for (const int width : test::kWrappedTextWidths) {
            // Both pages need to take the width; if either does not, the helper returns at once.
            if (!test::showWrappedTextsAt(login.window, width)
                || !test::showWrappedTextsAt(storageError, width))
                return {u"a start page does not take the width %1"_s.arg(width)};
            faults += test::wrappingFaults(login.window, u"%1 wide, log-in"_s.arg(width));
            faults += test::wrappingFaults(storageError, u"%1 wide, storage error"_s.arg(width));
        }
        return faults;
    }
};

KESTRIO_TEST_MAIN(TestWrappedTextsPages)
#include "tst_wrapped_texts_pages.moc"
