/*
 * Drives the cart tab through keyboard focus changes and checks that each control given the keys
 * ends up scrolled fully into view, below the page's header. The tab sits in the program's frame:
 * a dialog host holding a messenger, which holds a layout state, which holds the tab navigation.
 * init builds a new fixture, provider container and window for every data row, with eight cart
 * lines and a cart that can be sent; cleanup tears them down in the reverse order. Each test finds
 * its controls by object name, scrolls their scroll area so the target is out of view, then
 * presses Tab or Shift+Tab or makes the cart rebuild the control, and waits on focus and
 * visibility.
 */
#include "app/widgets/bottom_navigation_bar.h"
#include "app/widgets/main_tab_navigation.h"
#include "app/widgets/tab_item_widget.h"
#include "cart/pages/cart_page.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "cart_fixture.h"
#include "platform/state/provider_container.h"
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/page_padding.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/focus_in_view_filter.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/scaffold_messenger.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// The cart tab in the program's frame (app bar, tab bar), its columns scrolled away from
// the control that Tab or Shift+Tab gives the keys to.
class TestCartKeysInView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        // The filter goes on the whole application, so it sees focus changes in every window each
        // test creates.
        FocusInViewFilter::install(*qApp);
        // Test mode sends any settings or data files to test directories instead of the user's
        // own.
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }
    void init();
    void cleanup();

    void keysMovedByTabLandInView_data();
    void keysMovedByTabLandInView();
    void rebuiltControlTakesTheKeysInView_data();
    void rebuiltControlTakesTheKeysInView();

private:
    [[nodiscard]] QWidget *shownNamed(const QString &name) const;
    [[nodiscard]] QWidget *keysTarget(const QString &name) const;

    // Destroyed in cleanup in the reverse order of init: window first, then container, then
    // fixture.
    std::unique_ptr<CartFixture> f;
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<QWidget> window;
    MainTabNavigation *tabs = nullptr;
    // Set only by the tab's page factory, so it is null until the tab first builds its page.
    CartPage *cartPage = nullptr;
};

void TestCartKeysInView::init()
{
    f = std::make_unique<CartFixture>();
    f->allowOrdering();
    container = std::make_unique<ProviderContainer>();
    f->provide(*container);
    // Enough lines for the main column to scroll beside the side column, and a cart that
    // can be sent: REORDER is a control.
    for (int i = 0; i < 8; ++i) {
        CartEntry line;
        line.product.materialName = u"Argon %1"_s.arg(i);
        line.product.materialNumber = QString::number(102532100 + i);
        // The id is derived from the material number alone, so each of the eight lines gets its
        // own id (102532100 to 102532107).
        line.id = CartEntry::makeId(line.product.materialNumber, std::nullopt);
        line.quantity = 1;
        f->cart->addEntry(line);
    }
    // An address, options, empties and a committed reference are what make the cart sendable, so
    // the REORDER button exists as a control.
    f->cart->setSelectedAddress(f->cart->state().addresses.first());
    f->cart->setNormalOptions(u"gate 3"_s);
    f->cart->setNormalEmptiesCylinder(0);
    f->cart->customerReferenceController().setText(u"PO-1"_s);
    f->cart->setCustomerReference();

    window = std::make_unique<QWidget>();
    auto *dialogs = new DialogHost;
    auto *messenger = new ScaffoldMessenger;
    auto *layoutState = new LayoutState;
    // The factory runs when the tab builds its page; it records the CartPage so the tests can
    // search inside it.
    tabs = new MainTabNavigation({{char32_t(0xE804), u"Cart"_s,
                                   [this] {
                                       cartPage = new CartPage(*container);
                                       return new PageLayout(new PagePadding(cartPage));
                                   },
                                   nullptr}},
                                 new QPushButton(u"Profile"_s));
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialogs);
    dialogs->setContent(messenger);
    messenger->setContent(layoutState);
    layoutState->setContent(tabs);
}

void TestCartKeysInView::cleanup()
{
    // Deleting the window frees the page, which holds a reference to the container, so the
    // container must outlive it.
    window.reset();
    cartPage = nullptr;
    // Flushes objects queued with deleteLater, which may still use the container, before the
    // container is destroyed.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    container.reset();
    f.reset();
}

QWidget *TestCartKeysInView::shownNamed(const QString &name) const
{
    // The tab bar has no object name to search for, so it maps to the bar's first item.
    if (name == u"tab bar"_s)
        return tabs->bottomBar()->item(0);
    // Rebuilt parts stay, hidden, until they are deleted.
    for (QWidget *w : window->findChildren<QWidget *>(name))
        if (w->isVisible())
            return w;
    return nullptr;
}

// Each row scrolls one column so the target is out of view, then moves the keys from one named
// control to the target.
void TestCartKeysInView::keysMovedByTabLandInView_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sideColumn"); // the column scrolled, else the main column
    // "start", "end", or "target cut": the target's top just under the header.
    QTest::addColumn<QString>("scrolled");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("target");
    QTest::newRow("480, the cart at its end, Tab from the tab bar to the switch")
        << 480 << false << u"end"_s << u"tab bar"_s << false << u"cartTypeSwitch"_s;
    QTest::newRow("1280, the side column at its end, Tab from REORDER to the order number")
        << 1280 << true << u"end"_s << u"cartSendButton"_s << false << u"cartReference_normal"_s;
    // Its text shows, its top edge and ring do not: a scroll area of Qt looks at the text.
    QTest::newRow("1280, the order number's top under the header, Tab from REORDER")
        << 1280 << true << u"target cut"_s << u"cartSendButton"_s << false << u"cartReference_normal"_s;
    QTest::newRow("1280, the cart at its start, Shift+Tab from the order number to REORDER")
        << 1280 << false << u"start"_s << u"cartReference_normal"_s << true << u"cartSendButton"_s;
}

void TestCartKeysInView::keysMovedByTabLandInView()
{
    QFETCH(int, width);
    QFETCH(bool, sideColumn);
    QFETCH(QString, scrolled);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, target);

    // Width under 600 gives a square 480 window, otherwise 800 high; 1280 gives 1280 by 800.
    window->resize(width, width < 600 ? 480 : 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Laid out: the parts are rebuilt once the cart is read.
    QTRY_VERIFY(shownNamed(target) && shownNamed(target)->height() > 0);
    QTRY_VERIFY(shownNamed(from) && shownNamed(from)->height() > 0);
    QWidget *start = shownNamed(from);
    QWidget *expected = shownNamed(target);
    QScrollArea *area = nullptr;
    // A visible area named cartScroll is the main column; when sideColumn is true, the visible
    // area with any other name is taken instead.
    for (QScrollArea *a : cartPage->findChildren<QScrollArea *>())
        if (a->isVisible() && (a->objectName() == u"cartScroll"_s) != sideColumn)
            area = a;
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    // Moving the bar by the target's y offset in the viewport puts its top at the viewport's top;
    // the extra 8 pixels push it 8 pixels above, so its top edge is cut.
    if (scrolled == u"target cut"_s)
        bar->setValue(bar->value() + expected->mapTo(area->viewport(), QPoint(0, 0)).y() + 8);
    else
        bar->setValue(scrolled == u"end"_s ? bar->maximum() : 0);
    // A precondition: without it, a pass would not show that the focus change did any scrolling.
    QVERIFY(!test::isInView(expected));

    start->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(start->hasFocus());
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    // Checked right after the key press: the key events are handled synchronously, so focus has
    // moved before any scrolling settles.
    QCOMPARE(QApplication::focusWidget(), expected);
    // Whole, ring and all, and clear of the page's title above the columns.
    const auto inView = [this, expected] {
        const auto *header = cartPage->findChild<HeaderWidget *>();
        return test::isInView(expected)
               && expected->mapTo(window.get(), QPoint(0, 0)).y()
                      >= header->mapTo(window.get(), QPoint(0, header->height())).y();
    };
    QTRY_VERIFY(inView());
    // Five more rounds of events, then a second check, catch a later scroll that would move the
    // target out of view again.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QVERIFY(inView());
}

// A line's name stands for its amount drop-down.
QWidget *TestCartKeysInView::keysTarget(const QString &name) const
{
    QWidget *shown = shownNamed(name);
    // Only names starting with cartLine_ are resolved further; any other name, or a name with no
    // shown widget, is returned as found.
    if (!shown || !name.startsWith(u"cartLine_"_s))
        return shown;
    for (auto *dropDown : shown->findChildren<AmountDropDown *>())
        if (dropDown->isVisible())
            return dropDown;
    return nullptr;
}

void TestCartKeysInView::rebuiltControlTakesTheKeysInView_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("lineAddedAgain"); // else another address is chosen
    QTest::newRow("480, REORDER, the page's parts rebuilt for another address")
        << 480 << u"cartSendButton"_s << false;
    QTest::newRow("1280, the order number, the page's parts rebuilt for another address")
        << 1280 << u"cartReference_normal"_s << false;
    QTest::newRow("480, a line's amount, rebuilt as the product is added again")
        << 480 << u"cartLine_"_s + CartEntry::makeId(u"102532100"_s, std::nullopt) << true;
}

// The control with the keys is built anew while the user has scrolled away from it: the
// new one takes the keys where the user sees them.
void TestCartKeysInView::rebuiltControlTakesTheKeysInView()
{
    QFETCH(int, width);
    QFETCH(QString, control);
    QFETCH(bool, lineAddedAgain);

    window->resize(width, width < 600 ? 480 : 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY(keysTarget(control) && keysTarget(control)->height() > 0);
    // The rebuild may delete this widget; QPointer then turns null, so the comparison later on
    // stays defined.
    const QPointer<QWidget> before = keysTarget(control);
    before->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(before->hasFocus());
    QScrollArea *area = nullptr;
    // Walks up the parent chain to the nearest enclosing scroll area, whichever column the control
    // is in.
    for (QWidget *around = before->parentWidget(); around && !area; around = around->parentWidget())
        area = qobject_cast<QScrollArea *>(around);
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    const bool inLowerHalf = before->mapTo(area->widget(), QPoint(0, 0)).y() > area->widget()->height() / 2;
    // A control in the lower half of the scroll content goes out of view at the top of the range,
    // any other at the bottom.
    bar->setValue(inLowerHalf ? 0 : bar->maximum());
    QVERIFY(!test::isInView(before));

    if (lineAddedAgain)
        f->cart->addEntry(f->cart->state().normalEntries.first());
    else
        f->cart->setSelectedAddress(f->cart->state().addresses.last());

    // Waits until a widget other than the scrolled-away one answers to the name.
    QTRY_VERIFY(keysTarget(control) && keysTarget(control) != before);
    // The new widget must take the keys by itself; the test never gives it focus.
    QTRY_COMPARE(QApplication::focusWidget(), keysTarget(control));
    QTRY_VERIFY(test::isInView(keysTarget(control)));
}

KESTRIO_TEST_MAIN(TestCartKeysInView)
#include "tst_cart_keys_in_view.moc"
