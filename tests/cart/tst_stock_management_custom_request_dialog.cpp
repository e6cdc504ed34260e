/*
 * Tests the dialog that asks for a free-text description of a product, and the askThenAddRequest
 * flow built on it. Each test puts a blank page in a DialogHost and opens the dialog through the
 * static show call, which returns a coroutine task at once. It then finds the dialog as a child of
 * the host and drives it with text, keys or clicks. Finally it blocks on the task with
 * QCoro::waitFor and checks the optional answer. The last test opens the same dialog through
 * askThenAddRequest and checks what lands in a fixture cart put into a ProviderContainer.
 */
#include "cart/cart_fixture.h"
#include "cart/widgets/ask_then_add_request.h"
#include "cart/widgets/stock_management_custom_request_dialog.h"
#include "platform/state/provider_container.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"

#include <QApplication>
#include <QCoroTask>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// The four ways the tests close the dialog: its add button, Return in the field, Escape on the
// overlay, or a mouse click on the overlay outside the dialog.
enum class Close { button, enter, escape, barrier };

} // namespace

// Registered so Close can be used as a QTest data column.
Q_DECLARE_METATYPE(Close)

class TestStockManagementCustomRequestDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test. Animations are switched off so dialogs open and close without
    // waiting on transitions, and test mode keeps QStandardPaths away from the user's real
    // locations.
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        registerApplicationFonts();
        setCurrentTheme(ThemeProviderImpl().baseTheme());
    }

    void result_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Close>("close");
        // An empty optional means the dialog was dismissed. An engaged optional holding empty text
        // means it was confirmed with nothing typed, so the two outcomes stay distinct.
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("typed text") << QStringLiteral("10 l, 5 ppm CO") << Close::button
                                    << std::optional<QString>(QStringLiteral("10 l, 5 ppm CO"));
        // Here typed is a null QString, yet the answer must be an engaged, non-null empty string;
        // nullness is checked after the compare.
        QTest::newRow("empty field gives the empty text")
            << QString() << Close::button << std::optional<QString>(QStringLiteral(""));
        QTest::newRow("Enter in the field")
            << QStringLiteral("x") << Close::enter << std::optional<QString>(QStringLiteral("x"));
        QTest::newRow("Escape gives none")
            << QStringLiteral("x") << Close::escape << std::optional<QString>();
        QTest::newRow("barrier gives none") << QString() << Close::barrier << std::optional<QString>();
    }

    void result()
    {
        QFETCH(QString, typed);
        QFETCH(Close, close);
        QFETCH(std::optional<QString>, expected);

        DialogHost host;
        auto *page = new QWidget;
        host.setContent(page);
        host.resize(1000, 700);
        host.show();
        // The host must be shown and exposed before the dialog opens, because the dialog is placed
        // inside the host's window.
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // show returns its task before the dialog is counted by the host, hence the QTRY wait on
        // dialogCount.
        auto task = StockManagementCustomRequestDialog::show(page, QStringLiteral("Calibration mix"),
                                                             QStringLiteral("189121234"));
        QTRY_COMPARE(host.dialogCount(), 1);
        auto *dialog = host.findChild<StockManagementCustomRequestDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->field()->hint(), QStringLiteral("Description"));
        QVERIFY(dialog->field()->text().isEmpty());
        QVERIFY(dialog->width() <= StockManagementCustomRequestDialog::kMaxWidth);
        // Exactly two labels must exist, the product name then the number, in child order.
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts.append(label->text());
        QCOMPARE(texts, (QStringList{QStringLiteral("Calibration mix"), QStringLiteral("189121234")}));

        dialog->field()->setText(typed);
        switch (close) {
        case Close::button:
            dialog->addButton()->click();
            break;
        case Close::enter:
            QTest::keyClick(dialog->field(), Qt::Key_Return);
            break;
        case Close::escape:
            // Escape goes to the top overlay rather than to the field, so dismissal is tested
            // where the overlay handles it.
            QTest::keyClick(host.topOverlay(), Qt::Key_Escape);
            break;
        case Close::barrier:
            // A click at (5, 5) lands on the overlay itself, away from the dialog, and must count
            // as dismissal.
            QTest::mouseClick(host.topOverlay(), Qt::LeftButton, {}, QPoint(5, 5));
            break;
        }
        // waitFor keeps the event loop running until the coroutine finishes and yields its result.
        const std::optional<QString> answer = QCoro::waitFor(std::move(task));
        QCOMPARE(answer, expected);
        // QCOMPARE treats a null and an empty QString as equal, so a confirmed answer is checked
        // separately for not being null.
        if (answer)
            QVERIFY(!answer->isNull());
        // Answering must also remove the dialog from the host, not only resolve the task.
        QTRY_COMPARE(host.dialogCount(), 0);
    }

    // The description is typed as soon as the dialog is there, without a click into it.
    void typedRightAfterOpening_data()
    {
        QTest::addColumn<bool>("tabToButton");
        QTest::newRow("Return in the field") << false;
        QTest::newRow("Tab to the button, Return") << true;
    }

    void typedRightAfterOpening()
    {
        QFETCH(bool, tabToButton);
        DialogHost host;
        auto *page = new QWidget;
        host.setContent(page);
        host.resize(1000, 700);
        host.show();
        // Here the window must be active, not just exposed, so that key events sent to the window
        // reach the focused widget.
        QVERIFY(QTest::qWaitForWindowActive(&host));

        auto task = StockManagementCustomRequestDialog::show(page, QStringLiteral("Calibration mix"),
                                                             QStringLiteral("1891"));
        QTRY_COMPARE(host.dialogCount(), 1);
        auto *dialog = host.findChild<StockManagementCustomRequestDialog *>();
        // Focus has to reach the field on its own. Keys are sent to the window handle, so they go
        // to whatever has focus, as real typing would.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->field());
        for (const char key : {'5', ' ', 'p', 'p', 'm'})
            QTest::keyClick(host.windowHandle(), key);
        if (tabToButton) {
            QTest::keyClick(host.windowHandle(), Qt::Key_Tab);
            // A single Tab moves focus from the field to the add button.
            QCOMPARE(QApplication::focusWidget(), dialog->addButton());
        }
        // Return either submits from the field or activates the focused button; both paths must
        // give the typed text.
        QTest::keyClick(host.windowHandle(), Qt::Key_Return);
        QCOMPARE(QCoro::waitFor(std::move(task)), std::optional<QString>(QStringLiteral("5 ppm")));
    }

    void narrowWindowKeepsTheDialogInside()
    {
        DialogHost host;
        auto *page = new QWidget;
        host.setContent(page);
        // At 480 pixels wide, the test checks that the dialog is placed entirely within the host's
        // rectangle.
        host.resize(480, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto task = StockManagementCustomRequestDialog::show(page, QStringLiteral("A"), QStringLiteral("B"));
        QTRY_COMPARE(host.dialogCount(), 1);
        auto *dialog = host.findChild<StockManagementCustomRequestDialog *>();
        QTRY_VERIFY(dialog->isVisible());
        // The dialog's rectangle in host coordinates. On failure, its x and width are printed.
        const QRect placed(dialog->mapTo(&host, QPoint(0, 0)), dialog->size());
        QVERIFY2(host.rect().contains(placed),
                 qPrintable(QStringLiteral("%1 %2").arg(placed.x()).arg(placed.width())));
        // Dismissing the overlay directly resolves the task with no answer.
        host.topOverlay()->dismiss();
        QCOMPARE(QCoro::waitFor(std::move(task)), std::nullopt);
    }

    // The one way a special gas enters the cart from the stock, the order history and
    // the product card.
    void askThenAddRequest_data()
    {
        QTest::addColumn<Close>("close");
        QTest::addColumn<bool>("contextGoes");
        QTest::addColumn<int>("requests");
        QTest::newRow("typed: the request for the product") << Close::button << false << 1;
        QTest::newRow("dismissed: nothing") << Close::escape << false << 0;
        // The asker widget is deleted after typing but before confirming; even a confirmed dialog
        // must then add nothing.
        QTest::newRow("asker gone meanwhile: nothing") << Close::button << true << 0;
    }

    void askThenAddRequest()
    {
        QFETCH(Close, close);
        QFETCH(bool, contextGoes);
        QFETCH(int, requests);
        // The fixture's cart is put into the container under cartProvider, so askThenAddRequest
        // adds to the cart this test reads.
        test::CartFixture cart;
        cart.load();
        ProviderContainer container;
        container.overrideWithValue(cartProvider, cart.cart);
        DialogHost host;
        auto *page = new QWidget;
        // asker is a child of page, so it can be deleted on its own while the dialog stays open.
        auto *asker = new QWidget(page);
        host.setContent(page);
        host.resize(1000, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        CartProductNameAndMaterialNumber product;
        product.productName = QStringLiteral("Test gas");
        product.materialNumber = QStringLiteral("18901234");
        product.sgUnique = QStringLiteral("SG7");
        // 3 is the quantity the added request must carry.
        auto task = kestrio::askThenAddRequest(asker, container, product, 3);
        QTRY_COMPARE(host.dialogCount(), 1);
        auto *dialog = host.findChild<StockManagementCustomRequestDialog *>();
        QVERIFY(dialog);
        dialog->field()->setText(QStringLiteral("two bottles"));
        if (contextGoes)
            delete asker;
        if (close == Close::button)
            dialog->addButton()->click();
        else
            QTest::keyClick(host.topOverlay(), Qt::Key_Escape);
        QCoro::waitFor(std::move(task));
        // settle runs before the cart state is read, so the count reflects what askThenAddRequest
        // did.
        cart.settle();

        const QList<CartCustomRequest> &added = cart.cart->state().customRequests;
        QCOMPARE(added.size(), requests);
        if (requests == 0)
            return;
        QCOMPARE(added.first().description, QStringLiteral("two bottles"));
        QCOMPARE(added.first().quantity, 3);
        // The request keeps the product as its name-and-number entry, including sgUnique.
        QVERIFY(added.first().cartProductNameAndMaterialNumber);
        QCOMPARE(added.first().cartProductNameAndMaterialNumber->productName, QStringLiteral("Test gas"));
        QCOMPARE(added.first().cartProductNameAndMaterialNumber->sgUnique, product.sgUnique);
    }
};

KESTRIO_TEST_MAIN(TestStockManagementCustomRequestDialog)
#include "tst_stock_management_custom_request_dialog.moc"
