/*
 * Tests the stock management widgets: the row painter, the kept row heights, the list and card
 * item models and the stateful page. Painting is checked through TextRecorder, which collects each
 * drawn text with its box, so tests compare words, order and positions rather than pixels. Page
 * tests override the notifier in a ProviderContainer, drive the page with keys, clicks and the
 * search field, and read the notifier's state or the page's models. Locale tests load another
 * language with S::load and switch back to English through a scope guard, which also runs when a
 * check fails.
 */
#include "stock_fixture.h"
#include "widgets/controls/sort_tool_bar_frame.h"

#include "repo/fake_repository_api.h"

#include "common/user_data_notifier.h"
#include "common/widgets/bottle_status_with_label.h"
#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "stock_management/widgets/stock_row_heights.h"
#include "stock_management/widgets/stock_row_painter.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/text_recorder.h"
#include "theme/application_fonts.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/navigator.h"

#include <QAbstractItemModelTester>
#include <QLayout>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::stock_fixture;
using namespace Qt::StringLiterals;

namespace {

using kestrio::test::TextRecorder;

// Names are "Gas " plus the cylinder number and all share M1, so rows differ only by cylinder; the
// cylinders' order is kept.
SharedRecordList<StockManagementProduct> productsOf(const QStringList &cylinders)
{
    QList<StockManagementProduct> out;
    for (const QString &cylinder : cylinders)
        out.append(StockManagementProduct(product({u"Gas "_s + cylinder, u"M1"_s, cylinder})));
    return SharedRecordList<StockManagementProduct>(std::move(out));
}

// A user notifier with no user set.
std::shared_ptr<UserDataNotifier> noUser()
{
    return std::make_shared<UserDataNotifier>(nullptr);
}

// The page at 480 wide, loaded with two cards (Oxygen, Argon), as the keyboard tests meet it.
struct TwoCardPage {
    // container and notifier are declared before page, so both exist when this body runs. The
    // override comes before the page is built, so the page takes this notifier from the container.
    // The delivery comes first, so the page opens on cards instead of the spinner.
    TwoCardPage()
    {
        container.overrideWithValue(stockManagementNotifierProvider, notifier);
        notifier->receive(groups({{u"Oxygen"_s, u"M1"_s, u"1"_s}, {u"Argon"_s, u"M2"_s, u"2"_s}}));
        page = std::make_unique<StatefulStockManagementPage>(container);
        // 480 wide is the narrow form the keyboard tests expect.
        page->resize(480, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    ProviderContainer container;
    std::shared_ptr<StockManagementNotifier> notifier = std::make_shared<StockManagementNotifier>(noUser());
    std::unique_ptr<StatefulStockManagementPage> page;
};

} // namespace

class TestStockViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        // Animations stay off for every test in the class.
        AnimationSettings::setEnabled(false);
    }
    void countsInBothCardForms_data();
    void countsInBothCardForms();
    void listModelKeepsCurrentRowAndScroll();
    void cardModelRowsFollowExpandedGroups();
    void pageShowsSpinnerThenCardsAndFollowsSearch();
    void keyboardWorksCardButtons();
    void clickLeavesTheMarkOnItsButton();
    void tabFollowsThePageDownwards_data();
    void tabFollowsThePageDownwards();
    void onlyTheLastTapOpensAPage();
    void rowsWrapLongTextsAndGrow();
    void keptHeightsFollowWidthFormAndInformation();
    void statusFitsItsColumn_data();
    void statusFitsItsColumn();
    void tabletCountLabelsAreNotCut_data();
    void tabletCountLabelsAreNotCut();
    void listEndsWithAHugeGap();
};

void TestStockViews::countsInBothCardForms_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("narrow") << false << false;
    QTest::newRow("wide, closed") << true << false;
    QTest::newRow("wide, open") << true << true;
}

void TestStockViews::countsInBothCardForms()
{
    QFETCH(bool, wide);
    QFETCH(bool, expanded);
    // Two full and one empty cylinder.
    const StockManagementMaterialGroup group = groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s},
                                                        {u"Oxygen"_s, u"M1"_s, u"2"_s},
                                                        {u"Oxygen"_s, u"M1"_s, u"3"_s, u"S1"_s, u"0"_s}},
                                                       expanded);
    TextRecorder device;
    {
        QPainter painter(&device);
        // The head is painted 900 wide at the height headHeight gives for this form.
        StockRowPainter::paintHead(painter, QRect(0, 0, 900, StockRowPainter::headHeight(wide, expanded)),
                                   group, wide, false, true);
    }
    const QStringList &t = device.texts;
    QVERIFY2(t.contains(u"Oxygen"_s) && t.contains(u"M1"_s), qPrintable(t.join(u'|')));
    // Returns the text drawn right after a label, or an empty string when the label is missing or
    // drawn last.
    const auto after = [&t](const QString &label) {
        const qsizetype at = t.indexOf(label);
        return at >= 0 && at + 1 < t.size() ? t.at(at + 1) : QString();
    };
    // Returns the text drawn right before a label; a label drawn first or not at all gives an
    // empty string.
    const auto before = [&t](const QString &label) {
        const qsizetype at = t.indexOf(label);
        return at > 0 ? t.at(at - 1) : QString();
    };
    // The wide closed head draws each count before its label, while the other forms put only the
    // total before its label and each status count after. The counts follow the items: three in
    // all, two full, none in use, one empty.
    if (wide && !expanded) {
        // Four tiles, each its count then its label.
        QCOMPARE(before(u"TOTAL"_s), u"3"_s);
        QCOMPARE(before(u"Full"_s), u"2"_s);
        QCOMPARE(before(u"in use"_s), u"0"_s);
        QCOMPARE(before(u"Empty"_s), u"1"_s);
    } else {
        // The total over its label, then each status label with its count.
        QCOMPARE(before(u"TOTAL"_s), u"3"_s);
        QCOMPARE(after(u"Full"_s), u"2"_s);
        QCOMPARE(after(u"in use"_s), u"0"_s);
        QCOMPARE(after(u"Empty"_s), u"1"_s);
    }
    QVERIFY(t.contains(u"DETAILS"_s));
    QVERIFY(t.contains(u"REORDER"_s));
}

void TestStockViews::listModelKeepsCurrentRowAndScroll()
{
    StockProductListModel model;
    // The tester checks the model's signals and indexes on every change that follows and fails the
    // test on any inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList cylinders;
    // Cylinders 1000 to 1199.
    for (int i = 0; i < 200; ++i)
        cylinders.append(QString::number(1000 + i));
    model.setProducts(productsOf(cylinders));
    StockListView view(new StockRowDelegate(StockRowDelegate::Mode::list));
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Waits until the layout gives the view a scroll range.
    QTRY_VERIFY(view.verticalScrollBar()->maximum() > 0);
    view.setCurrentIndex(model.index(50, 0));
    // The value is clamped to the range, so the test keeps what was actually set.
    view.verticalScrollBar()->setValue(3000);
    const int scrolled = view.verticalScrollBar()->value();

    // A new list with the current cylinder further down and one row gone.
    QStringList next = cylinders;
    // Removing 1120 and moving 1050 from row 50 to 60 leaves 199 rows; the current index must
    // follow 1050 to row 60 while the scroll position stays.
    next.removeAt(120);
    next.move(50, 60);
    model.setProducts(productsOf(next));
    QCOMPARE(model.rowCount(), 199);
    QCOMPARE(view.currentIndex().row(), 60);
    QCOMPARE(model.productAt(60).cylinderNumber(), u"1050"_s);
    QCOMPARE(view.verticalScrollBar()->value(), scrolled);

    // A change of the selected flag alone keeps every row.
    QList<StockManagementProduct> selected = model.products().toList();
    selected[60] = selected[60].withSelected(true);
    // Only row 60's flag differs, so the model reports one dataChanged and no layout change.
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    model.setProducts(SharedRecordList<StockManagementProduct>(selected));
    QCOMPARE(layout.count(), 0);
    QCOMPARE(data.count(), 1);
    QVERIFY(model.productAt(60).selected());

    // The current cylinder leaves the list.
    next.removeAt(60);
    model.setProducts(productsOf(next));
    QVERIFY(!view.currentIndex().isValid()
            || model.productAt(view.currentIndex().row()).cylinderNumber() != u"1050"_s);
    // A default-built list empties the model.
    model.setProducts({});
    QCOMPARE(model.rowCount(), 0);
}

void TestStockViews::cardModelRowsFollowExpandedGroups()
{
    StockCardListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const StockManagementMaterialGroup oxygen =
        groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s}, {u"Oxygen"_s, u"M1"_s, u"2"_s}});
    const StockManagementMaterialGroup argon = groupOf({{u"Argon"_s, u"M2"_s, u"3"_s}});
    // Closed cards take one row each, their head.
    model.setGroups({oxygen, argon});
    QCOMPARE(model.rowCount(), 2);
    // The persistent index tracks the Argon head through the later resets.
    QPersistentModelIndex argonHead(model.index(1, 0));

    StockManagementMaterialGroup open = oxygen;
    open.expanded = true;
    // Opening Oxygen adds a row per cylinder after its head: head, item 0, item 1, then Argon's
    // head.
    model.setGroups({open, argon});
    // Head, its two cylinders, then the next card's head.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.rowAt(1).item, 0);
    QCOMPARE(model.rowAt(2).item, 1);
    // An open head does not end its card; its last item does, and a closed head ends its own.
    QVERIFY(!model.endsCard(0));
    QVERIFY(model.endsCard(2));
    QVERIFY(model.endsCard(3));
    QCOMPARE(argonHead.row(), 3);
    // Row 2, an Oxygen cylinder, reads "Oxygen", and the Argon head's accessible text includes its
    // material number.
    QCOMPARE(model.data(model.index(2, 0)).toString(), u"Oxygen"_s);
    QVERIFY(model.data(model.index(3, 0), Qt::AccessibleTextRole).toString().contains(u"M2"_s));
    // Removing Oxygen moves the Argon head to row 0.
    model.setGroups({argon});
    QCOMPARE(argonHead.row(), 0);
}

void TestStockViews::pageShowsSpinnerThenCardsAndFollowsSearch()
{
    ProviderContainer container;
    auto notifier = std::make_shared<StockManagementNotifier>(noUser());
    container.overrideWithValue(stockManagementNotifierProvider, notifier);
    StatefulStockManagementPage page(container);
    page.resize(480, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Loading: the spinner, while the search field already works.
    QVERIFY(page.currentContent() != page.cardView() && page.currentContent() != page.listView());
    QTest::keyClicks(page.searchField(), u"ox"_s);
    // Typing reaches the notifier at once, even while it is loading.
    QCOMPARE(notifier->searchText(), u"ox"_s);

    // With "ox" typed beforehand, only Oxygen's card shows once the stock arrives.
    notifier->receive(groups({{u"Oxygen"_s, u"M1"_s, u"1"_s}, {u"Argon"_s, u"M2"_s, u"2"_s}}));
    QTRY_COMPARE(page.currentContent(), page.cardView());
    QCOMPARE(page.cardModel()->rowCount(), 1);
    page.searchField()->clear();
    // Clearing the field shows both cards again.
    QCOMPARE(page.cardModel()->rowCount(), 2);
    notifier->toggleViewType();
    QCOMPARE(page.currentContent(), page.listView());
    QCOMPARE(page.listModel()->rowCount(), 2);
    // A filter that leaves nothing shows an empty list, no spinner.
    page.searchField()->setText(u"zz"_s);
    // A filter that matches nothing keeps the list view in place.
    QCOMPARE(page.currentContent(), page.listView());
    QCOMPARE(page.listModel()->rowCount(), 0);
    // Every control has a name for screen readers.
    QVERIFY(!page.searchField()->accessibleName().isEmpty());
    QVERIFY(!page.cardView()->accessibleName().isEmpty());
    // Narrow, the sort bar is a full-width band with the big side margin, as in the history.
    auto *bar = page.findChild<SortToolBarFrame *>();
    QVERIFY(bar);
    QCOMPARE(bar->band()->layout()->contentsMargins().left(), 24);
}

void TestStockViews::keyboardWorksCardButtons()
{
    TwoCardPage shown;
    const std::shared_ptr<StockManagementNotifier> notifier = shown.notifier;
    StatefulStockManagementPage &page = *shown.page;
    StockListView *view = page.cardView();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    // Cards come in name order, so row 0 is Argon's.
    QCOMPARE(view->currentIndex().row(), 0);
    // The first card's DETAILS button, then Enter opens the card.
    QCOMPARE(view->focusPart(), 0);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(notifier->state().materialGroups->first().expanded);
    // Argon's open card gives three rows: its head, its one cylinder and Oxygen's head.
    QCOMPARE(page.cardModel()->rowCount(), 3);
    // Space on the same button closes it again.
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(!notifier->state().materialGroups->first().expanded);
    // Right reaches the REORDER button; Left goes back.
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->focusPart(), 1);
    // Right on the last button stays there.
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->focusPart(), 1);
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(view->focusPart(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    // Down moves to the next card's row.
    QCOMPARE(view->currentIndex().row(), 1);
}

// After a click on a card's second button the keyboard goes on from that button, and its
// mark is not left on the first one.
void TestStockViews::clickLeavesTheMarkOnItsButton()
{
    TwoCardPage shown;
    StatefulStockManagementPage &page = *shown.page;
    StockListView *view = page.cardView();
    const QModelIndex first = page.cardModel()->index(0, 0);
    // parts gives the clickable areas of the first row at its visual rect.
    const QList<StockRowPart> parts = view->rowDelegate()->parts(view->visualRect(first), first);
    QVERIFY(parts.size() >= 2);
    // Clicking the centre of the second part makes it row 0's focused part.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, parts.at(1).rect.center());
    QCOMPARE(view->currentIndex().row(), 0);
    QCOMPARE(view->focusPart(), 1);
}

void TestStockViews::tabFollowsThePageDownwards_data()
{
    QTest::addColumn<bool>("toList");
    QTest::addColumn<bool>("sorted");
    // The sort bar as the page first builds it.
    QTest::newRow("as built") << false << false;
    // Each of these builds the sort bar anew.
    QTest::newRow("list") << true << false;
    QTest::newRow("sorted otherwise") << false << true;
}

void TestStockViews::tabFollowsThePageDownwards()
{
    QFETCH(bool, toList);
    QFETCH(bool, sorted);
    TwoCardPage shown;
    const std::shared_ptr<StockManagementNotifier> notifier = shown.notifier;
    StatefulStockManagementPage &page = *shown.page;
    if (toList)
        notifier->toggleViewType();
    // Picks the last of the sort type values.
    if (sorted)
        notifier->setSortType(StockManagementSortType::values().last());
    auto *bar = page.findChild<SortToolBarFrame *>();
    QVERIFY(bar);
    // The bar is looked up after the changes above and waited on until it is visible.
    QTRY_VERIFY(bar->isVisible());
    page.searchField()->setFocus();
    QTRY_VERIFY(page.searchField()->hasFocus());
    // Tab order from the search field: filter button, sort drop-down, view switch, then whichever
    // view is shown.
    const QList<QWidget *> expected{page.filterButton(), bar->dropDown(), bar->viewSwitch(),
                                    toList ? page.listView() : page.cardView()};
    for (QWidget *next : expected) {
        // Each Tab goes to the widget focused now, so every step starts where the last one left
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestStockViews::onlyTheLastTapOpensAPage()
{
    ProviderContainer container;
    auto api = std::make_shared<test::FakeRepositoryApi>();
    auto documents = std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents());
    // The error callback does nothing.
    auto repository = std::make_shared<ProductRepository>(
        api, documents, [](const QString &, UserTaskType, UserApiErrorType) {}, RepositoryTiming::products());
    container.overrideWithValue(productRepositoryProvider, repository);
    auto notifier = std::make_shared<StockManagementNotifier>(noUser());
    container.overrideWithValue(stockManagementNotifierProvider, notifier);
    // The page is the Navigator's first page, so a depth of 1 means no product page is open.
    auto *page = new StatefulStockManagementPage(container);
    Navigator navigator(page);
    navigator.resize(480, 800);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));

    QList<DeliveryElement> elements;
    for (const QString &cylinder : {u"1"_s, u"2"_s}) {
        DeliveryElement element;
        element.materialNumber = u"M1"_s;
        element.materialName = u"Oxygen"_s;
        element.cylinderNumber = cylinder;
        element.direction = true;
        elements.append(element);
    }
    // Two taps while the deliveries are still being fetched: both look-ups
    // end together, and only the last one opens its product.
    startDetached(page->chooseItem(ProductRepository::generateOrderID(elements.at(0))), u"first tap"_s);
    startDetached(page->chooseItem(ProductRepository::generateOrderID(elements.at(1))), u"second tap"_s);
    // Waits until the fake API has been asked for deliveries; no product page may be open yet.
    QTRY_VERIFY(!api->deliveryCalls.isEmpty());
    QCOMPARE(navigator.depth(), 1);
    // One answer releases both look-ups together.
    api->answerDeliveries(DeliveryResult::ok(DeliveryData{elements}));
    QTRY_COMPARE(navigator.depth(), 2);
    // Extra event rounds give any late opening from the first tap a chance to happen; the depth
    // must stay 2.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(navigator.depth(), 2);
}

void TestStockViews::rowsWrapLongTextsAndGrow()
{
    const QString longName =
        u"Accredited calibration gas mixture of carbon monoxide, propane and methane in synthetic air"_s;
    const StockManagementProduct shortOne(product({u"Oxygen"_s, u"M1"_s, u"1"_s}));
    const StockManagementProduct longOne(product({longName, u"M1"_s, u"2"_s}));
    constexpr int kWidth = 480;
    // The same shape of row, but the long name takes more lines.
    QVERIFY(StockRowPainter::productRowHeight(longOne, kWidth, true, false)
            > StockRowPainter::productRowHeight(shortOne, kWidth, true, false));
    // productRowHeight's third argument is true for the list form, as measured in
    // keptHeightsFollowWidthFormAndInformation maps it; wide items at 900 also grow with the long
    // name.
    QVERIFY(StockRowPainter::wideItemHeight(longOne, 900) > StockRowPainter::wideItemHeight(shortOne, 900));

    for (const bool wide : {false, true}) {
        TextRecorder device;
        {
            QPainter painter(&device);
            if (wide)
                StockRowPainter::paintWideItem(
                    painter, QRect(0, 0, 900, StockRowPainter::wideItemHeight(longOne, 900)), longOne, 0);
            else
                StockRowPainter::paintProductRow(
                    painter,
                    QRect(0, 0, kWidth, StockRowPainter::productRowHeight(longOne, kWidth, true, false)),
                    longOne, true, false);
        }
        // Every word is drawn, none cut.
        const QString drawn = device.texts.join(u' ');
        // U+2026 is the ellipsis character that would mark elided text.
        QVERIFY2(!drawn.contains(QChar(0x2026)), qPrintable(drawn));
        // Words are checked one by one because wrapping spreads the name over several drawn texts.
        for (const QString &word : longName.split(u' '))
            QVERIFY2(drawn.contains(word), qPrintable(word + u" in "_s + drawn));
    }
}

// A height is kept by its record; asked again at another width, in another
// form or with the other trailing icon, the record is measured anew.
void TestStockViews::keptHeightsFollowWidthFormAndInformation()
{
    using Form = StockRowHeights::Form;
    const StockManagementProduct longOne(product(
        {u"Accredited calibration gas mixture of carbon monoxide, propane and methane in synthetic air"_s,
         u"M1"_s, u"2"_s}));
    // Measures directly through StockRowPainter, without any kept height.
    const auto measured = [&longOne](int width, Form form, bool information) {
        return form == Form::wideItem
                   ? StockRowPainter::wideItemHeight(longOne, width)
                   : StockRowPainter::productRowHeight(longOne, width, form == Form::listRow, information);
    };
    struct Ask {
        int width;
        Form form;
        bool information;
    };
    // The asks return to 480 in the list form after 900, switch the trailing icon, change form at
    // one width and go down to 300, so every kept height meets a changed width, form or icon.
    const QList<Ask> asks{
        {480, Form::listRow, false},  {900, Form::listRow, false}, {480, Form::listRow, false},
        {480, Form::listRow, true},   {480, Form::cardRow, true},  {900, Form::wideItem, false},
        {300, Form::wideItem, false}, {300, Form::listRow, false}, {480, Form::listRow, false}};
    StockRowHeights heights;
    heights.startLayout(1);
    // A narrower width gives a taller row, so a height kept from another width would fail the
    // comparison.
    QVERIFY(measured(300, Form::listRow, false) > measured(900, Form::listRow, false));
    for (const Ask &ask : asks) {
        // Each ask must match a fresh measurement, both the first time and when it is asked again.
        QCOMPARE(heights.productRow(longOne, ask.width, ask.form, ask.information),
                 measured(ask.width, ask.form, ask.information));
        // Asked twice, from what was kept.
        QCOMPARE(heights.productRow(longOne, ask.width, ask.form, ask.information),
                 measured(ask.width, ask.form, ask.information));
    }
}

void TestStockViews::statusFitsItsColumn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QString>("filling");
    // The list's width: a narrow window, and the main column beside the
    // side column of windows 900 and 1300 wide.
    QTest::addColumn<int>("width");
    // Three languages, three widths and three statuses give 27 rows.
    const QList<std::pair<QString, QString>> locales{
        {u"en"_s, u"English"_s}, {u"de_AT"_s, u"German"_s}, {u"fr_FR"_s, u"French"_s}};
    for (const auto &[locale, language] : locales) {
        for (const int width : {480, 600, 880}) {
            const QString at = u" "_s + QString::number(width);
            // In use has inUse and filling both "1", full has only filling "1", empty has both
            // "0".
            QTest::newRow(qPrintable(language + u" in use"_s + at)) << locale << u"1"_s << u"1"_s << width;
            QTest::newRow(qPrintable(language + u" full"_s + at)) << locale << u"0"_s << u"1"_s << width;
            QTest::newRow(qPrintable(language + u" empty"_s + at)) << locale << u"0"_s << u"0"_s << width;
        }
    }
}

// The status under the bottle is drawn whole and within its column, on as
// many lines as it needs.
void TestStockViews::statusFitsItsColumn()
{
    QFETCH(QString, locale);
    QFETCH(QString, inUse);
    QFETCH(QString, filling);
    QFETCH(int, width);
    registerApplicationFonts();
    S::load(locale);
    // Loading English back on leaving the scope keeps later tests in English even after a failed
    // check.
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    Item item{u"Oxygen"_s, u"M1"_s, u"1"_s};
    item.inUse = inUse;
    item.filling = filling;
    const StockManagementProduct row(product(item));
    const QString label = BottleStatusWithLabel::labelText(row.bottleStatus());
    // Wider than 480, the row is drawn with the information icon.
    const bool information = width > 480;
    const QRect rect(0, 0, width, StockRowPainter::productRowHeight(row, width, true, information));
    // statusRect is the column the status label must fit into.
    const QRect column = StockRowPainter::statusRect(rect, information);
    TextRecorder device;
    {
        QPainter painter(&device);
        StockRowPainter::paintProductRow(painter, rect, row, true, information);
    }
    QStringList status;
    for (qsizetype i = 0; i < device.texts.size(); ++i) {
        const QRectF box = device.boxes.at(i);
        // Texts lying wholly left or right of the column belong to other parts of the row.
        if (box.right() <= column.left() || box.left() >= column.right())
            continue;
        status.append(device.texts.at(i));
        // Half a pixel on the left and a pixel and a half on the right are allowed for the
        // rounding of text boxes.
        QVERIFY2(box.left() >= column.left() - 0.5 && box.right() <= column.right() + 1.5,
                 qPrintable(device.texts.at(i) + u" is cut by its column"_s));
        QVERIFY2(box.top() >= rect.top() && box.bottom() <= rect.bottom(),
                 qPrintable(device.texts.at(i) + u" leaves its row"_s));
    }
    // The texts inside the column, joined, must equal the label exactly: it is drawn whole,
    // possibly over several lines, and nothing else reaches into the column.
    QCOMPARE(status.join(u' '), label);
}

void TestStockViews::tabletCountLabelsAreNotCut_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << u"de_AT"_s;
    QTest::newRow("French") << u"fr_BE"_s;
}

void TestStockViews::tabletCountLabelsAreNotCut()
{
    QFETCH(QString, locale);
    // The application's fonts, whose widths the window shows.
    registerApplicationFonts();
    // The collapsed count row of a wide card in the main column of a 1280 window.
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    const StockManagementMaterialGroup group = groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s}});
    TextRecorder device;
    {
        QPainter painter(&device);
        // 836 wide, the wide form with the card closed.
        StockRowPainter::paintHead(painter, QRect(0, 0, 836, StockRowPainter::headHeight(true, false)), group,
                                   true, false, true);
    }
    const QString drawn = device.texts.join(u' ');
    QVERIFY2(!drawn.contains(QChar(0x2026)), qPrintable(drawn));
    // Every word of the in-use label must be drawn, alongside the check that nothing was elided.
    for (const QString &word : S::stock_management_cylinder_in_use_label().split(u' '))
        QVERIFY2(drawn.contains(word), qPrintable(drawn));
}

void TestStockViews::listEndsWithAHugeGap()
{
    StockProductListModel model;
    model.setProducts(productsOf({u"1"_s, u"2"_s}));
    StockRowDelegate delegate(StockRowDelegate::Mode::list);
    QStyleOptionViewItem option;
    // Only the width of 480 is given here; the heights come back from sizeHint.
    option.rect = QRect(0, 0, 480, 10);
    const int first = delegate.sizeHint(option, model.index(0, 0)).height();
    const int last = delegate.sizeHint(option, model.index(1, 0)).height();
    // Both rows hold texts of equal length, "Gas 1" and "Gas 2", so the difference in height is
    // the gap the last row adds, kCardGap, which is fixed at 48.
    QCOMPARE(last - first, StockRowPainter::kCardGap);
    QCOMPARE(StockRowPainter::kCardGap, 48);
}

KESTRIO_TEST_MAIN(TestStockViews)
#include "tst_stock_views.moc"
