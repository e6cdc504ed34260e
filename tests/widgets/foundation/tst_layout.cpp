/*
 * Tests the page layout: how LayoutState picks a small or wide variant from the window's width,
 * how PageLayoutParams turns a width and variant into main and side column widths with a cap on
 * the total, and how PageLayout and PageLayoutBuilder apply those numbers to widgets. The geometry
 * rows pin down the arithmetic. The widget tests show a window at a chosen size and read back
 * LayoutData or child geometry, waiting with QTRY where the layout settles later. The last tests
 * cover where the keyboard goes when the side column hides, and what a widget outside any page
 * reports.
 */
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/page_layout/layout_data.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"
#include "widgets/foundation/page_layout/page_layout_params.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <limits>

using namespace kestrio;

// Lets LayoutVariant travel in test data columns and come back out of a QSignalSpy argument
// through value<LayoutVariant>().
Q_DECLARE_METATYPE(kestrio::LayoutVariant)

// Compared by their text form, which also reads well in a failure.
#define COMPARE_VARIANT(actual, expected) QCOMPARE(toString(actual), toString(expected))

class TstLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::applyProgramTheme(); }
    void init();
    void variantForWidth_data();
    void variantForWidth();
    void variantText();
    void layoutStateSignalsOnlyOnChange();
    void layoutStateFollowsTheWindowNotItself();
    void geometry_data();
    void geometry();
    void unboundedWidthIsCapped();
    void pageLayoutFollowsWidthAndVariant();
    void builderPlacesColumns_data();
    void builderPlacesColumns();
    void builderWithoutLayoutData();
    void builderHandsTheSideColumnsFocusOn_data();
    void builderHandsTheSideColumnsFocusOn();
    void layoutDataOutsidePage();
};

// Runs before every test function (test-mode paths, no animations, the base theme set again), so a
// test does not inherit what an earlier one changed.
void TstLayout::init()
{
    QStandardPaths::setTestModeEnabled(true);
    AnimationSettings::setEnabled(false);
    setCurrentTheme(ThemeProviderImpl().baseTheme());
}

void TstLayout::variantForWidth_data()
{
    QTest::addColumn<std::optional<double>>("width");
    QTest::addColumn<LayoutVariant>("expected");
    // The cut is at 600 inclusive: 600 is wide and 599.9 is already small; with no window width at
    // all the variant falls back to small.
    QTest::newRow("600 is wide") << std::optional<double>(600) << LayoutVariant::wide;
    QTest::newRow("599.9 is small") << std::optional<double>(599.9) << LayoutVariant::small;
    QTest::newRow("1920 is wide") << std::optional<double>(1920) << LayoutVariant::wide;
    QTest::newRow("no window is small") << std::optional<double>() << LayoutVariant::small;
}

void TstLayout::variantForWidth()
{
    QFETCH(std::optional<double>, width);
    QFETCH(LayoutVariant, expected);
    COMPARE_VARIANT(LayoutState::variantForWidth(width), expected);
}

void TstLayout::variantText()
{
    QCOMPARE(toString(LayoutVariant::small), QStringLiteral("LayoutVariant.small"));
    QCOMPARE(toString(LayoutVariant::wide), QStringLiteral("LayoutVariant.wide"));
}

void TstLayout::layoutStateSignalsOnlyOnChange()
{
    LayoutState state;
    state.resize(500, 400);
    state.show();
    QVERIFY(QTest::qWaitForWindowExposed(&state));
    COMPARE_VARIANT(state.variant(), LayoutVariant::small);
    QSignalSpy spy(&state, &LayoutState::variantChanged);
    state.resize(800, 400);
    COMPARE_VARIANT(state.variant(), LayoutVariant::wide);
    // 900 and 600 stay wide, so the spy still holds only the change at 800; 599 crosses the cut
    // and adds the second change, which carries small.
    state.resize(900, 400);
    state.resize(600, 300);
    QCOMPARE(spy.count(), 1);
    state.resize(599, 300);
    QCOMPARE(spy.count(), 2);
    COMPARE_VARIANT(spy.last().at(0).value<LayoutVariant>(), LayoutVariant::small);
}

void TstLayout::layoutStateFollowsTheWindowNotItself()
{
    // A dialog's own LayoutState is narrower than the window; the window decides.
    QWidget window;
    window.resize(1000, 700);
    auto *state = new LayoutState(&window);
    // The state itself is only 400 wide, below the 600 cut, yet the variant read for the label
    // inside it is wide because the window is 1000.
    state->setGeometry(0, 0, 400, 300);
    auto *label = new QLabel(QStringLiteral("x"));
    state->setContent(label);
    window.show();
    COMPARE_VARIANT(LayoutState::of(label), LayoutVariant::wide);
    QSignalSpy spy(state, &LayoutState::variantChanged);
    // 550 crosses the cut for the window, so exactly one change is signalled.
    window.resize(550, 700);
    QCOMPARE(spy.count(), 1);
    COMPARE_VARIANT(LayoutState::of(label), LayoutVariant::small);
}

void TstLayout::geometry_data()
{
    QTest::addColumn<bool>("withExtras");
    QTest::addColumn<double>("width");
    QTest::addColumn<LayoutVariant>("variant");
    QTest::addColumn<double>("main");
    QTest::addColumn<double>("side");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("large");
    QTest::addColumn<double>("total");
    QTest::addColumn<bool>("capped");

    const auto wide = LayoutVariant::wide;
    const auto small = LayoutVariant::small;
    // The main column takes 0.667 of the width and the side 0.333, with the side kept between 288
    // and 420. At 600 the side would be 199.8, so it is raised to 288 and main keeps 312; at a
    // 1300 total, 432.9 is lowered to 420 and main gets 880.
    QTest::newRow("600: side raised to minimum")
        << true << 600.0 << wide << 312.0 << 288.0 << true << false << 600.0 << false;
    QTest::newRow("1000: two columns, not large")
        << true << 1000.0 << wide << 667.0 << 333.0 << true << false << 1000.0 << false;
    // Large starts at 1200: 1200 gives 800.4 and 399.6 and is large, while 1199 gives 799.733 and
    // 399.267 and is not.
    QTest::newRow("1200: large") << true << 1200.0 << wide << 800.4 << 399.6 << true << true << 1200.0
                                 << false;
    QTest::newRow("1199: just not large")
        << true << 1199.0 << wide << 799.733 << 399.267 << true << false << 1199.0 << false;
    // With the theme extras the total is capped at 1300 and the columns split that, not 1500; a
    // width of exactly 1300 does not count as capped.
    QTest::newRow("1500: capped, side lowered to maximum")
        << true << 1500.0 << wide << 880.0 << 420.0 << true << true << 1300.0 << true;
    QTest::newRow("1300: exactly the maximum is not capped")
        << true << 1300.0 << wide << 880.0 << 420.0 << true << true << 1300.0 << false;
    // Only the wide variant shows a side column, and only when the page is wide enough: a page of
    // 500 in a wide window is one column, and a small window keeps one column even at 1300, where
    // it is still large.
    QTest::newRow("small window 590")
        << true << 590.0 << small << 590.0 << 0.0 << false << false << 590.0 << false;
    QTest::newRow("wide window, page 500")
        << true << 500.0 << wide << 500.0 << 0.0 << false << false << 500.0 << false;
    QTest::newRow("small window 1300: one column, but large")
        << true << 1300.0 << small << 1300.0 << 0.0 << false << true << 1300.0 << false;
    QTest::newRow("wide window, page squeezed to nothing")
        << true << 0.0 << wide << 0.0 << 0.0 << false << false << 0.0 << false;
    // Without extras the cap is 2000 but the side still stops at 420: 1500 times 0.333 is 499.5,
    // lowered to 420, which leaves 1080 for main.
    QTest::newRow("no extras: cap 2000, 1500 not capped")
        << false << 1500.0 << wide << 1080.0 << 420.0 << true << true << 1500.0 << false;
    QTest::newRow("no extras: 2500 capped at 2000")
        << false << 2500.0 << wide << 1580.0 << 420.0 << true << true << 2000.0 << true;
}

void TstLayout::geometry()
{
    QFETCH(bool, withExtras);
    QFETCH(double, width);
    QFETCH(LayoutVariant, variant);
    QFETCH(double, main);
    QFETCH(double, side);
    QFETCH(bool, shown);
    QFETCH(bool, large);
    QFETCH(double, total);
    QFETCH(bool, capped);

    const auto params =
        PageLayoutParams::fromExtras(withExtras ? std::optional(ThemeExtras{}) : std::nullopt);
    const LayoutDataData d = params.compute(width, variant);
    // Expected widths such as 1199 times 0.667 need not come out exact in double, hence the 0.001
    // tolerance; the printed width explains a miss.
    QVERIFY2(qAbs(d.mainColumnWidth - main) < 0.001, qPrintable(QString::number(d.mainColumnWidth)));
    QVERIFY2(qAbs(d.sideColumnWidth - side) < 0.001, qPrintable(QString::number(d.sideColumnWidth)));
    QCOMPARE(d.sideColumnShown, shown);
    QCOMPARE(d.mainColumnLarge, large);
    QCOMPARE(d.totalWidth, total);
    QCOMPARE(d.widthCapped, capped);
}

void TstLayout::unboundedWidthIsCapped()
{
    // Even an infinite width ends up capped, at the same 2000 as the rows without extras.
    const LayoutDataData d =
        PageLayoutParams{}.compute(std::numeric_limits<double>::infinity(), LayoutVariant::wide);
    QVERIFY(d.widthCapped);
    QCOMPARE(d.totalWidth, 2000.0);
}

void TstLayout::pageLayoutFollowsWidthAndVariant()
{
    LayoutState window;
    auto *page = new QLabel(QStringLiteral("page"));
    auto *pageLayout = new PageLayout(page);
    window.setContent(pageLayout);
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // At 1000 the data for the page matches the 1000 geometry row: the full width, with the side
    // column shown.
    auto data = LayoutData::of(page);
    QVERIFY(data.has_value());
    QCOMPARE(data->totalWidth, 1000.0);
    QVERIFY(data->sideColumnShown);

    // Every layout pass announces a new geometry.
    QSignalSpy spy(pageLayout, &LayoutData::dataChanged);
    window.resize(1500, 600);
    // The layout pass runs after the resize, so the test waits for at least one dataChanged before
    // reading again.
    QTRY_VERIFY(spy.count() >= 1);
    data = LayoutData::of(page);
    QVERIFY(data->widthCapped);
    // The 1300 total is the cap used by the with-extras geometry rows, not the 2000 used without
    // extras.
    QCOMPARE(data->totalWidth, 1300.0);

    // A narrow window drops the side column.
    window.resize(590, 600);
    QTRY_COMPARE(LayoutData::of(page)->sideColumnShown, false);
    QCOMPARE(LayoutData::of(page)->mainColumnWidth, 590.0);
}

void TstLayout::builderPlacesColumns_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("withSide");
    QTest::addColumn<QRect>("mainRect");
    QTest::addColumn<QRect>("sideRect"); // null: hidden

    // Rects are the geometry rows rounded to whole pixels at a height of 500: 667 and 333 at 1000,
    // and 800 and 400 from 800.4 and 399.6 at 1200. At 1500 the 1300 box is centred with (1500 -
    // 1300) / 2 = 100 on each side, so main starts at 100 and side at 980.
    QTest::newRow("1000, two columns") << 1000 << true << QRect(0, 0, 667, 500) << QRect(667, 0, 333, 500);
    QTest::newRow("1500, capped and centred")
        << 1500 << true << QRect(100, 0, 880, 500) << QRect(980, 0, 420, 500);
    QTest::newRow("1200, two columns") << 1200 << true << QRect(0, 0, 800, 500) << QRect(800, 0, 400, 500);
    // Without a side widget the main widget takes the whole box, capped and centred the same way
    // at 1500.
    QTest::newRow("1000 without side: main takes the box")
        << 1000 << false << QRect(0, 0, 1000, 500) << QRect();
    QTest::newRow("1500 without side: centred box") << 1500 << false << QRect(100, 0, 1300, 500) << QRect();
    QTest::newRow("590 narrow: side hidden") << 590 << true << QRect(0, 0, 590, 500) << QRect();
}

void TstLayout::builderPlacesColumns()
{
    QFETCH(int, windowWidth);
    QFETCH(bool, withSide);
    QFETCH(QRect, mainRect);
    QFETCH(QRect, sideRect);

    LayoutState window;
    auto *main = new QWidget;
    auto *side = withSide ? new QWidget : nullptr;
    auto *builder = new PageLayoutBuilder(main, side);
    window.setContent(new PageLayout(builder));
    window.resize(windowWidth, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // QTRY because placement may land after the first show; the side widget is checked only when
    // one was made, and it must be hidden when its expected rect is null.
    QTRY_COMPARE(main->geometry(), mainRect);
    if (side) {
        QCOMPARE(side->isVisible(), !sideRect.isNull());
        if (!sideRect.isNull()) {
            QCOMPARE(side->geometry(), sideRect);
        }
    }
}

void TstLayout::builderWithoutLayoutData()
{
    QWidget host;
    auto *main = new QWidget;
    auto *side = new QWidget;
    // A builder in a plain host, with no PageLayout or LayoutState: at 1500 the main widget gets
    // the full width, neither capped nor centred, and the side stays hidden.
    auto *builder = new PageLayoutBuilder(main, side, &host);
    builder->setGeometry(0, 0, 1500, 400);
    host.resize(1500, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(main->geometry(), QRect(0, 0, 1500, 400));
    QVERIFY(!side->isVisible());
}

void TstLayout::builderHandsTheSideColumnsFocusOn_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QString>("focusAfter");

    // The side focus return points at a stacked widget. When its shown page is the list, the
    // keyboard goes to the list; when it shows the loading label, which takes no keys, or when
    // nothing is named, the keyboard goes to the field, the main column's first control.
    QTest::newRow("the named list") << true << true << QStringLiteral("list");
    // As a page still loading, a spinner where its list will be.
    QTest::newRow("the named part shows no control: the main column's first")
        << true << false << QStringLiteral("field");
    QTest::newRow("none named: the main column's first") << false << true << QStringLiteral("field");
}

// The side column going away with the keyboard in it hands the keyboard to the main column,
// not to the control after the column in the chain.
void TstLayout::builderHandsTheSideColumnsFocusOn()
{
    QFETCH(bool, named);
    QFETCH(bool, listShown);
    QFETCH(QString, focusAfter);

    auto *main = new QWidget;
    auto *mainColumn = new QVBoxLayout(main);
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("field"));
    mainColumn->addWidget(field);
    auto *content = new QStackedWidget;
    content->addWidget(new QLabel(QStringLiteral("loading")));
    auto *list = new QLineEdit;
    list->setObjectName(QStringLiteral("list"));
    content->addWidget(list);
    content->setCurrentIndex(listShown ? 1 : 0);
    mainColumn->addWidget(content);
    auto *side = new QWidget;
    auto *detail = new QPushButton(QStringLiteral("detail"), side);
    auto *builder = new PageLayoutBuilder(main, side);
    if (named)
        builder->setSideFocusReturn(content);

    LayoutState window;
    auto *page = new QWidget;
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->addWidget(new PageLayout(builder), 1);
    // What follows the column in the chain, as the app bar's profile entry does.
    auto *after = new QPushButton(QStringLiteral("after"));
    after->setObjectName(QStringLiteral("after"));
    pageColumn->addWidget(after);
    // With this order, plain focus chaining from detail would land on after; no row expects that.
    QWidget::setTabOrder(detail, after);
    window.setContent(page);
    window.resize(1000, 600);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(side->isVisible());
    detail->setFocus();
    QTRY_VERIFY(detail->hasFocus());

    // 590 is below the 600 cut, so the variant turns small and the side column hides with the
    // keyboard in it.
    window.resize(590, 600);

    QTRY_VERIFY(!side->isVisible());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
}

void TstLayout::layoutDataOutsidePage()
{
    // A widget in a plain window, with no PageLayout or LayoutState above it, gets no layout data
    // and no state.
    QWidget w;
    auto *child = new QWidget(&w);
    QVERIFY(!LayoutData::of(child).has_value());
    QVERIFY(LayoutState::find(child) == nullptr);
}

KESTRIO_TEST_MAIN(TstLayout)
#include "tst_layout.moc"
