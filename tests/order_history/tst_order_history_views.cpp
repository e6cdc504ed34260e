/*
 * Tests for the order history rows model, its row delegate and its list view. Each test builds a
 * HistoryFixture, drives its notifier (view toggle, sort, expansion, selection, search), emits
 * product groups, and copies the fixture's state into an OrderHistoryRowsModel with setState. It
 * then checks the row kinds, the emitted signals, the row geometry or what the delegate paints.
 * The model changes only when setState runs, so every notifier change is followed by setState,
 * except in rowsForEachView, which connects the notifier's changed signal to it. The helper types
 * bundle the common setups: painting one row into a TextRecorder, showing a model in its own view,
 * and building one order per customer order number.
 */
#include "order_history_fixture.h"

#include "l10n/s.h"
#include "order_history/model/order_history_order.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_row_delegate.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/text_recorder.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/kit_style.h"
#include "widgets/foundation/animation_settings.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using namespace kestrio;
using namespace kestrio::test;

using Kind = OrderHistoryRowsModel::Kind;

// Registers QList<int> as a metatype so the data tables can carry expected row kinds through
// addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Flattens the model into its row kinds, in row order, as ints, so whole layouts can be compared
// with the QList<int> columns of the data tables.
QList<int> kinds(const OrderHistoryRowsModel &model)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(int(model.rowAt(row).kind));
    return result;
}

// A text as painted: where it starts and how far it runs.
struct PaintedText {
    QString text;
    qreal left = 0;
    qreal width = 0;
    // Right edge of the painted box, which tests compare against the left of a later text to check
    // that texts do not overlap.
    [[nodiscard]] qreal right() const { return left + width; }
};

// An order row (card or header) painted `width` wide: the texts drawn and
// where its add button is.
struct PaintedOrderRow {
    QList<PaintedText> texts;
    QRect addButton;

    // Paints one row with a fresh delegate and records each drawn text with its box. The rect
    // starts 10 high only as a placeholder; the next line replaces its height with the delegate's
    // sizeHint, so the paint uses the row's real height.
    PaintedOrderRow(const OrderHistoryRowsModel &model, int row, int width)
    {
        OrderHistoryRowDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, width, 10);
        option.rect.setHeight(delegate.sizeHint(option, model.index(row)).height());
        TextRecorder device;
        {
            // The painter lives in its own scope so painting has ended before the recorder's texts
            // are read.
            QPainter painter(&device);
            delegate.paint(&painter, option, model.index(row));
        }
        // The recorder's texts and boxes are paired by index, so the two lists are expected to
        // have the same length.
        for (qsizetype i = 0; i < device.texts.size(); ++i)
            texts.append({device.texts.at(i), device.boxes.at(i).left(), device.boxes.at(i).width()});
        // The add button's rect is taken for the same rect that was painted, so it lines up with
        // the recorded text boxes.
        addButton = delegate.partRect(option.rect, model.index(row), OrderHistoryRowDelegate::Part::add);
    }

    // The drawn strings in paint order, used for matching and for failure messages.
    [[nodiscard]] QStringList strings() const
    {
        QStringList all;
        for (const PaintedText &t : texts)
            all.append(t.text);
        return all;
    }
};

// The history's rows, shown by a list view of its own.
struct ShownHistoryList {
    // The model is declared before the view, so the view is destroyed first and never outlives the
    // model it shows.
    OrderHistoryRowsModel model;
    OrderHistoryListView view;

    explicit ShownHistoryList(const OrderHistoryState &state)
    {
        model.setState(state);
        view.setModel(&model);
        view.resize(700, 800);
        view.show();
    }
};

// The orders of `customerOrderNumbers`, one item each with the order number
// "N-" and the customer order number, shown as order cards or the order list.
struct OrderRows {
    HistoryFixture history;
    OrderHistoryRowsModel model;
    // Row indices of the order rows: order cards in the card view, order headers in the list view.
    QList<int> orderRows;

    OrderRows(const QStringList &customerOrderNumbers, bool list)
    {
        FullProductGroups groups;
        for (const QString &number : customerOrderNumbers)
            groups.append({delivered(u"id-"_qs + number, u"Argon"_qs, u"N-"_qs + number, number)});
        // The fixture starts in the card view; one toggle switches it to the list.
        if (list)
            history.notifier->toggleView();
        // Ascending order sort, so orders come in customer order number order.
        history.notifier->setSortType(OrderHistorySortType::orderAsc);
        history.emit(groups);
        model.setState(history.state());
        const Kind kind = list ? Kind::orderHeader : Kind::orderCard;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.rowAt(row).kind == kind)
                orderRows.append(row);
        }
    }
};

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the rows its namesake is
// run with.
class TestOrderHistoryViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests: program theme, test-mode standard paths, and animations switched
    // off.
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void rowsForEachView_data();
    void rowsForEachView();
    void rowsFollowTheNotifier();
    void listKeepsItsPlaceAndFitsEveryRow();
    void clicksAndKeysActOnTheRowParts();
    void homeAndEndPutTheKeysOnARow_data();
    void homeAndEndPutTheKeysOnARow();
    void keyboardMarkIsTheKitsRing();
    void orderNumbersTakeTwoLinesAndListsEndWithAGap();
    void keptItemHeightsFollowANewDelivery();
    void orderTitlesAreWholeWhenTheyFit_data();
    void orderTitlesAreWholeWhenTheyFit();
    void orderTitlesAreCutWhenTheyDoNotFit();
};

// Four layouts from view, sort and expansion. The cards start with a top gap, the list does not,
// and both end with the product request and the bottom gap.
void TestOrderHistoryViews::rowsForEachView_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<int>("sort");
    QTest::addColumn<bool>("expandFirst");
    QTest::addColumn<QList<int>>("expected");
    // Short int names for the kinds keep the expected lists readable.
    const int gap = int(Kind::topGap), card = int(Kind::itemCard), row = int(Kind::itemRow),
              order = int(Kind::orderCard), header = int(Kind::orderHeader),
              request = int(Kind::productRequest), end = int(Kind::bottomGap);
    QTest::newRow("product cards") << false << int(OrderHistorySortType::nameAsc) << false
                                   << QList<int>{gap, card, card, card, card, card, card, request, end};
    QTest::newRow("product list") << true << int(OrderHistorySortType::nameDesc) << false
                                  << QList<int>{row, row, row, row, row, row, request, end};
    // Order cards show the items of expanded orders only; the order list always.
    QTest::newRow("order cards, PO-2 expanded")
        << false << int(OrderHistorySortType::orderDesc) << true
        << QList<int>{gap, order, order, row, row, order, order, request, end};
    // Each order header is followed by its item rows: one, two, one and two items here.
    QTest::newRow("order list") << true << int(OrderHistorySortType::orderDesc) << false
                                << QList<int>{header, row,    header, row, row,     header,
                                              row,    header, row,    row, request, end};
}

// Before any emit the model shows a loading row; after emit it shows the layout of the data row.
// Because the notifier's changed signal feeds setState, every notifier call here updates the model
// at once.
void TestOrderHistoryViews::rowsForEachView()
{
    QFETCH(bool, list);
    QFETCH(int, sort);
    QFETCH(bool, expandFirst);
    QFETCH(QList<int>, expected);
    HistoryFixture history;
    OrderHistoryRowsModel model;
    // Checks the model's consistency through every reset and change, and reports failures through
    // QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QObject::connect(history.notifier.get(), &NotifierBase::changed, &model,
                     [&] { model.setState(history.state()); });
    if (list)
        history.notifier->toggleView();
    history.notifier->setSortType(static_cast<OrderHistorySortType::Value>(sort));
    QCOMPARE(kinds(model),
             list ? (QList<int>{int(Kind::loading), int(Kind::productRequest), int(Kind::bottomGap)})
                  : (QList<int>{int(Kind::topGap), int(Kind::loading), int(Kind::productRequest),
                                int(Kind::bottomGap)}));
    // The loading row is first in the list and second in the cards, after the top gap.
    QCOMPARE(model.loadingRow(), list ? 0 : 1);
    history.emit();
    // -1 means no loading row once data has been emitted.
    QCOMPARE(model.loadingRow(), -1);
    if (expandFirst)
        history.notifier->toggleExpanded(u"ORD-B2"_qs);
    QCOMPARE(kinds(model), expected);
}

// A selection only changes data, while a search rebuilds the rows.
void TestOrderHistoryViews::rowsFollowTheNotifier()
{
    HistoryFixture history;
    OrderHistoryRowsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    history.emit();
    model.setState(history.state());
    // A selection keeps the rows: no reset, only new data.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    history.notifier->setSelected(u"u2"_qs);
    model.setState(history.state());
    // A reset would lose the view's place and current index, so a selection must come as a single
    // dataChanged.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(changes.size(), 1);
    // Row 0 is the card view's top gap, so the third item sits at row 3.
    const int row = 3; // u2 is the third item by name
    QCOMPARE(model.data(model.index(row), OrderHistoryRowsModel::UniqueOrderIdRole).toString(), u"u2"_qs);
    QVERIFY(model.data(model.index(row), OrderHistoryRowsModel::SelectedRole).toBool());
    // The accessible text must not be empty, so screen readers have something to read for the row.
    QVERIFY(!model.data(model.index(row), Qt::AccessibleTextRole).toString().isEmpty());
    // A search changes the rows.
    history.notifier->searchController().setText(u"argon"_qs);
    model.setState(history.state());
    // A search changes which rows exist, so exactly one reset is expected here.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 5);
}

// Forty orders of two items each, in the card view, scrolled into the middle. Expanding one order
// must not move the scroll position, and every row must end up as tall as its delegate asks.
void TestOrderHistoryViews::listKeepsItsPlaceAndFitsEveryRow()
{
    HistoryFixture history;
    FullProductGroups groups;
    for (int i = 0; i < 40; ++i) {
        const QString n = QString::number(i);
        groups.append({delivered(u"a"_qs + n, u"Argon"_qs, u"ORD-"_qs + n, u"PO-"_qs + n),
                       delivered(u"b"_qs + n, u"Oxygen"_qs, u"ORD-"_qs + n, u"PO-"_qs + n)});
    }
    history.notifier->setSortType(OrderHistorySortType::orderAsc);
    history.emit(groups);
    OrderHistoryRowsModel model;
    model.setState(history.state());
    OrderHistoryListView view;
    view.setModel(&model);
    view.resize(700, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lays out the items now, so the scroll bar has its range before it is set to 900; before > 0
    // checks the value was not clamped to zero.
    view.doItemsLayout();
    view.verticalScrollBar()->setValue(900);
    const int before = view.verticalScrollBar()->value();
    QVERIFY(before > 0);

    // Expanding an order adds its item rows and changes the heights the view has to lay out.
    history.notifier->toggleExpanded(u"ORD-30"_qs);
    model.setState(history.state());
    // Each row gets exactly the height its delegate asks for, so no row is
    // painted over by the next, once the view's delayed layout has run.
    QStyleOptionViewItem option;
    // Takes the view's font and palette, so sizeHint measures as the view does.
    option.initFrom(&view);
    const auto rowsTakeTheirHeight = [&] {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (view.visualRect(index).height() != view.itemDelegate()->sizeHint(option, index).height())
                return false;
        }
        return true;
    };
    // Retries until it holds or times out, because the view relayouts after a delay.
    QTRY_VERIFY(rowsTakeTheirHeight());
    // The scroll value must be exactly the same as before the expansion, so the user keeps their
    // place.
    QCOMPARE(view.verticalScrollBar()->value(), before);
}

// Card view sorted by descending order. Row 1 is the first order card, because row 0 is the top
// gap.
void TestOrderHistoryViews::clicksAndKeysActOnTheRowParts()
{
    HistoryFixture history;
    history.notifier->setSortType(OrderHistorySortType::orderDesc);
    history.emit();
    ShownHistoryList shown(history.state());
    OrderHistoryRowsModel &model = shown.model;
    OrderHistoryListView &view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy expand(&view, &OrderHistoryListView::expandRequested);
    QSignalSpy reorder(&view, &OrderHistoryListView::reorderAllRequested);
    QSignalSpy taps(&view, &OrderHistoryListView::itemTapped);

    const QModelIndex first = model.index(1);
    const QRect rowRect = view.visualRect(first);
    const QRect details =
        view.rowDelegate()->partRect(rowRect, first, OrderHistoryRowDelegate::Part::details);
    // A click at the centre of the details part expands that order, and the signal carries the
    // order number.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, details.center());
    QCOMPARE(expand.size(), 1);
    QCOMPARE(expand.first().first().toString(), u"ORD-A1"_qs);

    // The keyboard mark moves to the add button and Enter runs it.
    view.setFocus();
    view.setCurrentIndex(first);
    // Right moves the keyboard mark from the row to its add button; Return then runs that part.
    // The signal's argument is 1 here, the same number as the row of first.
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(reorder.size(), 1);
    QCOMPARE(reorder.first().first().toInt(), 1);

    // Down skips to the next order; a tap on an item row's body taps the item.
    history.notifier->toggleView();
    model.setState(history.state());
    const QModelIndex itemRow = model.index(1);
    view.setCurrentIndex(model.index(0));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), itemRow);
    const QRect body =
        view.rowDelegate()->partRect(view.visualRect(itemRow), itemRow, OrderHistoryRowDelegate::Part::body);
    // A click at the centre of an item row's body taps that item, and the signal carries its id.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, body.center());
    QCOMPARE(taps.size(), 1);
    QCOMPARE(taps.first().first().toString(), u"u1"_qs);
}

// Each key in both views, so rows with parts are checked at both ends of both layouts.
void TestOrderHistoryViews::homeAndEndPutTheKeysOnARow_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("cards, Home") << false << Qt::Key_Home;
    QTest::newRow("cards, End") << false << Qt::Key_End;
    QTest::newRow("list, Home") << true << Qt::Key_Home;
    QTest::newRow("list, End") << true << Qt::Key_End;
}

// Home and End land on the first and the last row a user acts on, not on the gaps that
// open and close the list: the row is marked, and Return acts on it at once.
void TestOrderHistoryViews::homeAndEndPutTheKeysOnARow()
{
    QFETCH(bool, list);
    QFETCH(Qt::Key, key);
    HistoryFixture history;
    if (list)
        history.notifier->toggleView();
    history.emit();
    ShownHistoryList shown(history.state());
    const OrderHistoryRowsModel &model = shown.model;
    OrderHistoryListView &view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Rows whose kind has at least one part, which are the rows keys and clicks can act on.
    QList<int> actedOn;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!OrderHistoryRowDelegate::parts(model.rowAt(row).kind).isEmpty())
            actedOn.append(row);
    }
    // More than two rows are needed so that the starting row, the second one, is neither first nor
    // last, and both keys must move the current row.
    QVERIFY(actedOn.size() > 2);
    int acts = 0;
    // Counts every action signal together, so Return must emit exactly one of the four.
    const auto act = [&acts] { ++acts; };
    connect(&view, &OrderHistoryListView::expandRequested, &view, act);
    connect(&view, &OrderHistoryListView::reorderAllRequested, &view, act);
    connect(&view, &OrderHistoryListView::itemTapped, &view, act);
    connect(&view, &OrderHistoryListView::addItemRequested, &view, act);
    view.setFocus();
    view.setCurrentIndex(model.index(actedOn.at(1)));

    QTest::keyClick(&view, key);
    // Home must reach the first row that can be acted on and End the last, skipping rows without
    // parts.
    QCOMPARE(view.currentIndex().row(), key == Qt::Key_Home ? actedOn.first() : actedOn.last());
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(acts, 1);
}

// The row's part under the keyboard is marked as every other control is: in the
// primary colour, not in the red of errors.
void TestOrderHistoryViews::keyboardMarkIsTheKitsRing()
{
    HistoryFixture history;
    history.emit();
    OrderHistoryRowsModel model;
    model.setState(history.state());
    OrderHistoryListView view;
    view.setModel(&model);
    view.resize(700, 800);
    // Row 1 of the card view, the row after the top gap.
    const QModelIndex row = model.index(1);
    QStyleOptionViewItem option;
    option.widget = &view;
    option.state = QStyle::State_Enabled;
    // The row starts 8 pixels down, and the image is 16 pixels taller than the row, so a mark
    // drawn just outside the row still lands on the image.
    option.rect = QRect(0, 8, 700, 0);
    option.rect.setHeight(view.rowDelegate()->sizeHint(option, row).height());
    const auto paint = [&](bool focused) {
        // Paints onto a white image, so the unfocused and focused paints differ only where the
        // focus mark is drawn.
        QImage image(700, option.rect.height() + 16, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem state = option;
        if (focused)
            state.state |= QStyle::State_HasFocus;
        view.rowDelegate()->paint(&painter, state, row);
        return image;
    };
    const QImage plain = paint(false);
    const QImage marked = paint(true);
    // Each channel must differ by less than 24. For example (0,100,200) against (20,110,190) gives
    // 20, which counts as near.
    const auto near = [](QColor a, QColor b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())})
               < 24;
    };
    const QColor primary = currentTheme().primaryColor;
    const QColor error = currentTheme().colorScheme.secondary;
    int inPrimary = 0;
    int inError = 0;
    // Only pixels changed by the focus state are counted, so the row's own colours are ignored.
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            const QColor now = marked.pixelColor(x, y);
            if (now == plain.pixelColor(x, y))
                continue;
            inPrimary += near(now, primary) ? 1 : 0;
            inError += near(now, error) ? 1 : 0;
        }
    }
    // More than 40 changed pixels must be near the primary colour, and none near the error colour.
    QVERIFY(inPrimary > 40);
    QCOMPARE(inError, 0);
}

// In the list sorted ascending, PO-1 has a header at row 0 and twelve item rows 1 to 12, and PO-2
// has a header at row 13 and an item at row 14. The product request follows at row 15.
void TestOrderHistoryViews::orderNumbersTakeTwoLinesAndListsEndWithAGap()
{
    HistoryFixture history;
    // PO-1 gathers twelve items of as many orders, PO-2 one.
    QList<FullProduct> many;
    for (int i = 0; i < 12; ++i)
        many.append(delivered(u"m"_qs + QString::number(i), u"Argon"_qs, u"ORD-10"_qs + QString::number(i),
                              u"PO-1"_qs));
    history.notifier->toggleView();
    history.notifier->setSortType(OrderHistorySortType::orderAsc);
    history.emit({many, {delivered(u"s"_qs, u"Argon"_qs, u"ORD-2"_qs, u"PO-2"_qs)}});
    OrderHistoryRowsModel model;
    model.setState(history.state());
    QCOMPARE(model.rowAt(0).kind, Kind::orderHeader);
    QCOMPARE(model.rowAt(13).kind, Kind::orderHeader);
    QCOMPARE(model.rowAt(15).kind, Kind::productRequest);

    OrderHistoryRowDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 480, 10);
    // Measures rows at a width of 480 with a bare option, without a view.
    const auto height = [&](int row) { return delegate.sizeHint(option, model.index(row)).height(); };
    // The long order-number text takes a second line; the header grows by it.
    const int numberLine = QFontMetrics(kit::extras().productNumberStyle.withItalic(true).font()).height();
    // PO-1's header must be taller than PO-2's by about two number lines; the 24 allows slack.
    QVERIFY2(height(0) >= height(13) + 2 * numberLine - 24,
             qPrintable(QStringLiteral("%1 %2").arg(height(0)).arg(height(13))));
    // The list's last row (before the request block) ends with a gap of 24.
    QCOMPARE(height(14) - height(1), 24);
    // Row 12 ends PO-1 but not the list, so it gets no gap and matches row 1.
    QCOMPARE(height(12), height(1));
}

void TestOrderHistoryViews::keptItemHeightsFollowANewDelivery()
{
    // The product views keep each item's height by its place in the
    // delivered list; a new delivery whose item at that place gains a line
    // is measured again.
    const auto item = [](const QString &id, std::optional<QString> barcode) {
        DeliveryElement e;
        e.materialNumber = u"102532101"_qs;
        e.materialName = u"Argon"_qs;
        e.shipTo = u"A"_qs;
        e.deliveryDate = u"20230101"_qs;
        e.cylinderNumber = u"C-"_qs + id;
        e.orderNumber = u"ORD-1"_qs;
        e.deliverNoteNumber = u"N1"_qs;
        e.barCode = std::move(barcode);
        e.direction = true;
        return FullProduct::fromRepoProductAndProductDocumentation(RepoProduct(std::move(e), id),
                                                                   std::nullopt);
    };
    HistoryFixture history;
    history.notifier->setSortType(OrderHistorySortType::nameAsc);
    OrderHistoryRowsModel model;
    // One delegate is kept across deliveries, so any heights it has kept would carry over.
    OrderHistoryRowDelegate kept;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 480, 10);
    const auto heights = [&](const OrderHistoryRowDelegate &delegate) {
        QList<int> all;
        for (int row = 0; row < model.rowCount(); ++row)
            all.append(delegate.sizeHint(option, model.index(row)).height());
        return all;
    };
    // Runs in the card view, then the list. The toggle happens only on the second pass, and the
    // notifier stays in the list afterwards.
    for (const bool cards : {true, false}) {
        if (!cards)
            history.notifier->toggleView();
        history.emit({{item(u"a"_qs, std::nullopt), item(u"b"_qs, std::nullopt)}});
        model.setState(history.state());
        QCOMPARE(model.rowAt(1).kind, cards ? Kind::itemCard : Kind::itemRow);
        const QList<int> before = heights(kept);
        // The second delivery differs from the first only by item a's barcode.
        history.emit({{item(u"a"_qs, u"BC-1"_qs), item(u"b"_qs, std::nullopt)}});
        model.setState(history.state());
        const QList<int> after = heights(kept);
        // A fresh delegate has kept nothing, so the kept delegate must measure the same as one
        // that starts from scratch.
        QCOMPARE(after, heights(OrderHistoryRowDelegate()));
        // The barcode adds a line, so the heights must change.
        QVERIFY(after != before);
    }
}

// Four locales at three widths, twelve rows in all.
void TestOrderHistoryViews::orderTitlesAreWholeWhenTheyFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    for (const QString &locale : {u"en"_qs, u"de_AT"_qs, u"de_DE"_qs, u"fr_FR"_qs}) {
        for (const int width : {480, 900, 1300}) {
            QTest::addRow("%s at %d", qPrintable(locale), width) << locale << width;
        }
    }
}

void TestOrderHistoryViews::orderTitlesAreWholeWhenTheyFit()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    // The application's fonts, whose widths the window shows: "Order
    // CU21-405" in bold Source Sans 3 at 16 pixels is 111.25 pixels wide, and
    // was cut to a width of 111 ("Order CU21-4…").
    registerApplicationFonts();
    S::load(locale);
    // Restores English when the test leaves, including when a failed check returns early, so later
    // tests keep their strings.
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_qs); });
    // The demonstration data's customer order numbers, and a short one.
    const QStringList numbers{u"C23-226"_qs, u"CU21-405"_qs, u"CU23-226"_qs, u"PO-2"_qs};
    // The same checks run on the order cards and then on the order list.
    for (const bool list : {false, true}) {
        OrderRows rows(numbers, list);
        QStringList shown;
        for (const int row : std::as_const(rows.orderRows)) {
            const QString number = rows.model.orderAt(row)->customerOrderNumber;
            shown.append(number);
            // The expected title is the localized order name, a space, and the customer order
            // number.
            const QString title = S::order_history_order_name() + u' ' + number;
            const PaintedOrderRow painted(rows.model, row, width);
            const QStringList drawn = painted.strings();
            const QString context =
                QStringLiteral("%1, %2: %3").arg(list ? u"list"_qs : u"cards"_qs, title, drawn.join(u'|'));
            // The title must be drawn whole, as one text.
            const qsizetype titleAt = drawn.indexOf(title);
            QVERIFY2(titleAt >= 0, qPrintable(context));
            // No text that starts with the order name may end in the ellipsis U+2026, which would
            // mean the title was cut.
            for (const QString &text : drawn) {
                QVERIFY2(!(text.startsWith(S::order_history_order_name()) && text.endsWith(QChar(0x2026))),
                         qPrintable(context));
            }
            // Beside the title, after its end, the order-number text (which
            // may take two lines).
            const auto numberText =
                std::find_if(painted.texts.cbegin(), painted.texts.cend(),
                             [](const PaintedText &t) { return t.text.startsWith(u"(#N-"_qs); });
            QVERIFY2(numberText != painted.texts.cend(), qPrintable(context));
            // The title's right edge must not reach past the left of the number text.
            QVERIFY2(painted.texts.at(titleAt).right() <= numberText->left, qPrintable(context));
        }
        shown.sort();
        // The numbers list is already in sorted order, so this shows each order appears exactly
        // once.
        QCOMPARE(shown, numbers);
    }
}

// A number of 108 characters cannot fit at 480, so the title must be cut with an ellipsis.
void TestOrderHistoryViews::orderTitlesAreCutWhenTheyDoNotFit()
{
    registerApplicationFonts();
    const QString number = QString(u"CU21-405-"_qs).repeated(12);
    const QString title = S::order_history_order_name() + u' ' + number;
    for (const bool list : {false, true}) {
        OrderRows rows({number}, list);
        QCOMPARE(rows.orderRows.size(), 1);
        const int width = 480;
        const PaintedOrderRow painted(rows.model, rows.orderRows.first(), width);
        const QString context = (list ? u"list: "_qs : u"cards: "_qs) + painted.strings().join(u'|');
        QVERIFY2(!painted.strings().contains(title), qPrintable(context));
        const auto cut = std::find_if(painted.texts.cbegin(), painted.texts.cend(), [](const PaintedText &t) {
            // The cut text keeps the start of the title and ends in the ellipsis U+2026.
            return t.text.startsWith(S::order_history_order_name() + u" CU21-405")
                   && t.text.endsWith(QChar(0x2026));
        });
        QVERIFY2(cut != painted.texts.cend(), qPrintable(context));
        // With the ellipsis dropped, the rest must be a prefix of the full title, so the cut
        // removes characters only from the end.
        QVERIFY2(title.startsWith(cut->text.chopped(1)), qPrintable(context));
        // Inside the row's margins and, in the list, left of the button.
        QVERIFY2(cut->left >= OrderHistoryRowDelegate::kMargin, qPrintable(context));
        QVERIFY2(cut->right() <= width - OrderHistoryRowDelegate::kMargin, qPrintable(context));
        // In the list, the cut title must also end left of the add button.
        if (list)
            QVERIFY2(cut->right() <= painted.addButton.left(), qPrintable(context));
    }
}

KESTRIO_TEST_MAIN(TestOrderHistoryViews)
#include "tst_order_history_views.moc"
