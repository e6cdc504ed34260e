/*
 * Qt Test cases check the sizes, margins, colours and painting of the toolkit's spacing, card,
 * row, label and overlay widgets against fixed pixel values. initTestCase sets things up once for
 * all tests: it applies the program theme, puts QStandardPaths into test mode and turns animations
 * off. init then restores the base theme before every test, because two tests install a theme
 * without extras. Each data-driven test pairs a _data function that adds rows with QFETCH reads in
 * the test of the same name. Checks that depend on layout show a window, wait for it to be
 * exposed, then poll with the QTRY_ macros until the layout has settled.
 */
#include "common/widgets/bottle_status_with_label.h"
#include "l10n/s.h"
#include "login/widgets/constrained_form.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/default_action_row.h"
#include "widgets/controls/default_action_row_painter.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/default_card_child.h"
#include "widgets/controls/default_card_painter.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/fixed_padding.h"
#include "widgets/controls/fixed_space.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/line_divider.h"
#include "widgets/controls/page_padding.h"
#include "widgets/controls/side_description_widget.h"
#include "widgets/controls/side_description_widget_inside_scroll_for_right_side.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/blocking_progress_indicator.h"
#include "widgets/foundation/layout_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// QTest columns and QFETCH can only carry types known to the meta-type system, so each custom
// parameter type used in a column is declared here.
Q_DECLARE_METATYPE(kestrio::FixedSpace::Params)
Q_DECLARE_METATYPE(kestrio::FixedPadding::Params)
Q_DECLARE_METATYPE(kestrio::PagePadding::Flags)
Q_DECLARE_METATYPE(kestrio::SideDescriptionType)

class TstKitSpacing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void fixedSpace_data();
    void fixedSpace();
    void fixedPadding_data();
    void fixedPadding();
    void paddingWithoutExtrasUsesOwnAmounts();
    void pagePadding_data();
    void pagePadding();
    void dividerThickness();
    void constrainedForm_data();
    void constrainedForm();
    void cardChildPadding_data();
    void cardChildPadding();
    void cardChildFollowsStripeChange();
    void cardGrowsWithWrappedText();
    void cardRendering();
    void blockingSwallowsInput();
    void bottleStatus_data();
    void bottleStatus();
    void bottleStatusWithoutExtras();
    void actionRow_data();
    void actionRow();
    void headers();
    void paintersMatchWidgets();
    void elidedLines_data();
    void elidedLines();
    void elidedLabelAsksForItsOneLine_data();
    void elidedLabelAsksForItsOneLine();
    void sideDescriptionTitleShowsWhole_data();
    void sideDescriptionTitleShowsWhole();
};

// Runs once before any test; with animations off, state changes such as a row's selection
// background take effect at once, which actionRow relies on.
void TstKitSpacing::initTestCase()
{
    test::applyProgramTheme();
    QStandardPaths::setTestModeEnabled(true);
    AnimationSettings::setEnabled(false);
}

void TstKitSpacing::init()
{
    // Every test starts from the base theme with its extras, since
    // paddingWithoutExtrasUsesOwnAmounts and bottleStatusWithoutExtras replace the current theme
    // with one whose extras are reset.
    setCurrentTheme(ThemeProviderImpl().baseTheme());
}

void TstKitSpacing::fixedSpace_data()
{
    QTest::addColumn<FixedSpace::Params>("params");
    QTest::addColumn<QSize>("expected");
    // With nothing set, each axis falls back to 16.
    QTest::newRow("nothing given") << FixedSpace::Params{} << QSize(16, 16);
    QTest::newRow("numbers") << FixedSpace::Params{.height = 3, .width = 7} << QSize(7, 3);
    // A named height size takes precedence over the plain number: height 3 with tiny gives 4, and
    // the unset width stays at 16.
    QTest::newRow("size wins over number")
        << FixedSpace::Params{.height = 3, .heightSize = FixedSpaceSize::tiny} << QSize(16, 4);
    // Only the width is sized here: huge gives a width of 48, while the unset height keeps 16.
    QTest::newRow("huge is twice big")
        << FixedSpace::Params{.widthSize = FixedSpaceSize::huge} << QSize(48, 16);
}

void TstKitSpacing::fixedSpace()
{
    QFETCH(FixedSpace::Params, params);
    QFETCH(QSize, expected);
    // The space must report the expected size as its current, minimum and maximum size, with fixed
    // policies on both axes.
    FixedSpace space(params);
    QCOMPARE(space.size(), expected);
    // A layout may neither stretch nor squeeze a space.
    QCOMPARE(space.minimumSize(), expected);
    QCOMPARE(space.maximumSize(), expected);
    QCOMPARE(space.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(space.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TstKitSpacing::fixedPadding_data()
{
    QTest::addColumn<FixedPadding::Params>("params");
    QTest::addColumn<QMargins>("expected");
    // With no parameters, every side gets 16.
    QTest::newRow("unset is 16") << FixedPadding::Params{} << QMargins(16, 16, 16, 16);
    // The small vertical size gives 8 at the bottom, but an explicit top of 0 replaces it on the
    // top side, and the unset horizontal sides stay at 16.
    QTest::newRow("vertical small, top 0")
        << FixedPadding::Params{.verticalSize = FixedPaddingSize::small, .top = 0} << QMargins(16, 0, 16, 8);
    // The big horizontal size wins over the number 3 and sets 24 on both left and right.
    QTest::newRow("size wins over number")
        << FixedPadding::Params{.horizontal = 3, .horizontalSize = FixedPaddingSize::big}
        << QMargins(24, 16, 24, 16);
    // An explicit left value overrides only that side: left becomes 2, right keeps the horizontal
    // 10 and top and bottom keep 16.
    QTest::newRow("left replaces horizontal on the left only")
        << FixedPadding::Params{.horizontal = 10, .left = 2} << QMargins(2, 16, 10, 16);
}

void TstKitSpacing::fixedPadding()
{
    QFETCH(FixedPadding::Params, params);
    QFETCH(QMargins, expected);
    // The static marginsFor and the margins of a constructed padding's layout must agree, so both
    // ways of getting the margins are checked.
    QCOMPARE(FixedPadding::marginsFor(params), expected);
    auto *child = new QWidget;
    FixedPadding padding(child, params);
    QCOMPARE(padding.layout()->contentsMargins(), expected);
}

void TstKitSpacing::paddingWithoutExtrasUsesOwnAmounts()
{
    // The base theme with its extras reset makes the padding and space fall back to their own
    // amounts: compact gives 12 on every side, and a huge height gives 48.
    Theme bare = ThemeProviderImpl().baseTheme();
    bare.extras.reset();
    setCurrentTheme(bare);
    FixedPadding *all = FixedPadding::all(new QWidget, FixedPaddingSize::compact);
    QCOMPARE(all->layout()->contentsMargins(), QMargins(12, 12, 12, 12));
    delete all;
    QCOMPARE(FixedSpace::sizeFor({.heightSize = FixedSpaceSize::huge}), QSize(16, 48));
}

void TstKitSpacing::pagePadding_data()
{
    QTest::addColumn<PagePadding::Flags>("flags");
    QTest::addColumn<QMargins>("expected");
    // The default page padding is 24 on the left and right and 8 on the top and bottom; each flag
    // zeroes its side, and all four flags zero every margin.
    QTest::newRow("no flag") << PagePadding::Flags{} << QMargins(24, 8, 24, 8);
    QTest::newRow("no left") << PagePadding::Flags{.noLeft = true} << QMargins(0, 8, 24, 8);
    QTest::newRow("all flags") << PagePadding::Flags{true, true, true, true} << QMargins(0, 0, 0, 0);
}

void TstKitSpacing::pagePadding()
{
    QFETCH(PagePadding::Flags, flags);
    QFETCH(QMargins, expected);
    PagePadding padding(new QWidget, flags);
    QCOMPARE(padding.layout()->contentsMargins(), expected);
}

void TstKitSpacing::dividerThickness()
{
    // A horizontal medium divider is 2 tall; a small divider built with the vertical flag is 1
    // wide, and with a default QColor it takes a fixed colour instead.
    LineDivider medium(LineDividerSize::medium, Qt::red);
    QCOMPARE(medium.height(), 2);
    LineDivider vertical(LineDividerSize::small, {}, true);
    QCOMPARE(vertical.width(), 1);
    QCOMPARE(vertical.color(), QColor::fromRgba(0xFFBBBCBC));
    // toString names the enum value as "Type.value".
    QCOMPARE(toString(LineDividerSize::medium), QStringLiteral("LineDividerSize.medium"));
}

void TstKitSpacing::constrainedForm_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("childWidth");
    QTest::addColumn<int>("childLeft");
    // In a 1000 wide window the child is held at 370 wide and centred, so its left edge is at
    // (1000 - 370) / 2 = 315; in a 500 wide window it takes the full width from x 0.
    QTest::newRow("wide window centres 370") << 1000 << 370 << (1000 - 370) / 2;
    QTest::newRow("small window fills") << 500 << 500 << 0;
}

void TstKitSpacing::constrainedForm()
{
    QFETCH(int, windowWidth);
    QFETCH(int, childWidth);
    QFETCH(int, childLeft);
    LayoutState state;
    auto *child = new QWidget;
    // An expanding child grows to whatever width the form allows, so the measured width shows the
    // form's limit rather than the child's own hint.
    child->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *form = new ConstrainedForm(child, ConstrainedForm::kLoginWidth);
    state.setContent(form);
    state.resize(windowWidth, 300);
    state.show();
    QVERIFY(QTest::qWaitForWindowExposed(&state));
    // Layout happens after events are processed, so the width is polled until it reaches the
    // expected value.
    QTRY_COMPARE(child->width(), childWidth);
    QCOMPARE(child->mapTo(&state, QPoint(0, 0)).x(), childLeft);
}

void TstKitSpacing::cardChildPadding_data()
{
    QTest::addColumn<bool>("inCard");
    QTest::addColumn<QColor>("stripe");
    QTest::addColumn<bool>("noLeft");
    QTest::addColumn<int>("contentLeft");
    QTest::addColumn<int>("rightGap");
    // The content's left edge and the gap to the host's right edge are 16 outside a card, in a
    // card without a stripe and in a striped card; with noLeft beside a stripe, only the 8 stripe
    // is left.
    QTest::newRow("outside a card") << false << QColor() << false << 16 << 16;
    QTest::newRow("card without stripe") << true << QColor() << false << 16 << 16;
    QTest::newRow("card with stripe: 8 stripe and 8 padding") << true << QColor(Qt::red) << false << 16 << 16;
    QTest::newRow("no left padding beside stripe") << true << QColor(Qt::red) << true << 8 << 16;
}

void TstKitSpacing::cardChildPadding()
{
    QFETCH(bool, inCard);
    QFETCH(QColor, stripe);
    QFETCH(bool, noLeft);
    QFETCH(int, contentLeft);
    QFETCH(int, rightGap);
    auto *content = new QWidget;
    content->setMinimumHeight(20);
    // The second argument is the noLeft flag fetched from the row.
    auto *child = new DefaultCardChild(content, noLeft);
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    if (inCard) {
        layout->addWidget(new DefaultCard({child}, stripe));
    } else {
        layout->addWidget(child);
    }
    host.resize(300, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_COMPARE(content->mapTo(&host, QPoint(0, 0)).x(), contentLeft);
    // The right gap is 300 minus the content's right edge, for example 300 - (16 + 268) = 16.
    QCOMPARE(300 - (content->mapTo(&host, QPoint(0, 0)).x() + content->width()), rightGap);
}

// A card in a narrow column takes the height its wrapped texts need, so a long title
// (as translations have) never overlaps or clips the rows below it.
void TstKitSpacing::cardGrowsWithWrappedText()
{
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    auto *title = new QLabel(
        QStringLiteral("Nombre d'unité(s) vide(s) à reprendre, un titre qui passe sur trois lignes"));
    title->setWordWrap(true);
    auto *row = new QLabel(
        QStringLiteral("Bouteilles individuelles (si vous ne rendez que des cadres, laissez vide)"));
    row->setWordWrap(true);
    // Both labels are word-wrapped inside a 260 wide column, so their texts must break over
    // several lines.
    auto *card = new DefaultCard({new DefaultCardChild(title), new DefaultCardChild(row)}, QColor(), true);
    layout->addWidget(card);
    layout->addStretch(1);
    column.resize(260, 600);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // A label at least as tall as heightForWidth at its width shows all its wrapped lines; polling
    // waits for the layout to settle.
    QTRY_VERIFY(title->height() >= title->heightForWidth(title->width()));
    QVERIFY(row->height() >= row->heightForWidth(row->width()));
    // The row's top must be at or below the title's bottom, so the two never overlap.
    QVERIFY(row->mapTo(&column, QPoint(0, 0)).y() >= title->mapTo(&column, QPoint(0, title->height())).y());
    // The title must really wrap onto more than one line, or the checks above would pass
    // trivially.
    QVERIFY(title->heightForWidth(title->width()) > title->fontMetrics().lineSpacing());
}

void TstKitSpacing::cardChildFollowsStripeChange()
{
    // A card without a stripe places the content 16 from its left edge, summed from the content's
    // x and its parent's x inside the card.
    auto *content = new QWidget;
    DefaultCard card({new DefaultCardChild(content)});
    QSignalSpy spy(&card, &DefaultCard::childLeftPaddingChanged);
    card.resize(200, 40);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QTRY_COMPARE(content->x() + content->parentWidget()->x(), 16);
    // Adding a stripe changes the child left padding and emits the signal once; a second colour
    // keeps the same padding, so the count stays at 1.
    card.setStripeColor(Qt::green);
    card.setStripeColor(Qt::blue); // same padding: no second signal
    QCOMPARE(spy.count(), 1);
    // With the stripe, the content still starts at 16, made of 8 for the stripe and the child left
    // padding of 8.
    QTRY_COMPARE(content->mapTo(&card, QPoint(0, 0)).x(), 16);
    QCOMPARE(card.childLeftPadding(), 8);
}

void TstKitSpacing::cardRendering()
{
    const QColor stripe = QColor::fromRgba(0xFF028801);
    QWidget backdrop;
    backdrop.setAutoFillBackground(true);
    QPalette pal = backdrop.palette();
    pal.setColor(QPalette::Window, Qt::black);
    backdrop.setPalette(pal);
    backdrop.resize(300, 60);
    // The first card has a stripe and a 100 wide child; the second, built with its fourth argument
    // true, is the one checked for square corners.
    auto *card = new DefaultCard({new DefaultCardChild(new FixedSpace({.height = 60, .width = 100}))}, stripe,
                                 false, false, &backdrop);
    card->setGeometry(0, 0, 200, 60);
    auto *square = new DefaultCard({new FixedSpace({.height = 40, .width = 40})}, {}, false, true, &backdrop);
    square->setGeometry(220, 0, 80, 40);
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
    // Grabbing the backdrop renders both cards over the black fill, so corner pixels show whether
    // the cards paint there.
    const QImage image = backdrop.grab().toImage();
    // Stripe along the left edge, surface white, the rounded corners show the backdrop.
    QCOMPARE(image.pixelColor(3, 30), stripe);
    QCOMPARE(image.pixelColor(8, 30), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 30), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(199, 59), QColor(Qt::black));
    // Square corners.
    QCOMPARE(image.pixelColor(220, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(299, 39), QColor(Qt::white));
}

void TstKitSpacing::blockingSwallowsInput()
{
    // The edit and the button live in inner, which is handed to the indicator; outsideEdit is a
    // sibling of the indicator and is never covered.
    auto *inner = new QWidget;
    auto *edit = new QLineEdit(inner);
    auto *button = new QPushButton(QStringLiteral("Go"), inner);
    auto *column = new QVBoxLayout(inner);
    column->addWidget(edit);
    column->addWidget(button);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *outsideEdit = new QLineEdit;
    auto *indicator = new BlockingProgressIndicator(inner);
    layout->addWidget(indicator);
    layout->addWidget(outsideEdit);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);

    // Before blocking, typing reaches the edit normally, giving "ab".
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QCOMPARE(edit->text(), QStringLiteral("ab"));

    // Blocking creates a cover 2 larger than the indicator on every side and takes the focus away
    // from the edit.
    indicator->setBlocking(true);
    QVERIFY(indicator->cover() != nullptr);
    QCOMPARE(indicator->cover()->geometry(), indicator->rect().adjusted(-2, -2, 2, 2));
    QTRY_VERIFY(!edit->hasFocus());
    // Keys typed into the edit and clicks on the button and the edit are all swallowed: the text
    // stays "ab" and the button reports no click.
    QTest::keyClicks(edit, QStringLiteral("cd"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QCOMPARE(clicks.count(), 0);
    // A click that lands on the child anyway gives it the focus only for a moment.
    QTRY_VERIFY(!edit->hasFocus());
    // Input beside the covered child still arrives.
    QTest::keyClicks(outsideEdit, QStringLiteral("x"));
    QCOMPARE(outsideEdit->text(), QStringLiteral("x"));

    // Unblocking removes the cover: the next click counts and the typed "e" appends, giving "abe".
    indicator->setBlocking(false);
    QVERIFY(indicator->cover() == nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QTest::keyClicks(edit, QStringLiteral("e"));
    QCOMPARE(edit->text(), QStringLiteral("abe"));
}

// BottleStatus is used as a column type below, so it must be known to the meta-type system before
// bottleStatus_data.
Q_DECLARE_METATYPE(kestrio::BottleStatus)

void TstKitSpacing::bottleStatus_data()
{
    QTest::addColumn<BottleStatus>("status");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("icon");
    // Each status supplies its label string, one colour shared by the label and the icon tint, and
    // an svg resource path.
    QTest::newRow("full") << BottleStatus::full << S::stock_management_cylinder_full_label()
                          << QColor::fromRgba(0xFF028801)
                          << QStringLiteral(":/assets/graphics/bottle_full.svg");
    QTest::newRow("in use") << BottleStatus::inUse << S::stock_management_cylinder_in_use_label()
                            << QColor::fromRgba(0xFF056FCB)
                            << QStringLiteral(":/assets/graphics/bottle_use.svg");
    QTest::newRow("empty") << BottleStatus::empty << S::stock_management_cylinder_empty_label()
                           << QColor::fromRgba(0xFFE3312A)
                           << QStringLiteral(":/assets/graphics/bottle_empty.svg");
}

void TstKitSpacing::bottleStatus()
{
    QFETCH(BottleStatus, status);
    QFETCH(QString, label);
    QFETCH(QColor, color);
    QFETCH(QString, icon);
    // Small, shrink, horizontal: icon 24 high, a 4 gap, the label; only as wide as needed.
    QWidget host;
    auto *row = new QHBoxLayout(&host);
    row->setContentsMargins(0, 0, 0, 0);
    auto *widget = new BottleStatusWithLabel(status, true, true, false);
    row->addWidget(widget);
    // The trailing stretch lets the status widget keep its size-hint width instead of filling the
    // 400 wide host.
    row->addStretch(1);
    host.resize(400, 60);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(widget->label()->text(), label);
    QCOMPARE(widget->label()->color(), color);
    QCOMPARE(widget->label()->maxLines(), 2);
    QCOMPARE(widget->label()->textFont().pixelSize(), 14);
    QCOMPARE(widget->icon()->path(), icon);
    QCOMPARE(widget->icon()->tint(), color);
    // The small icon's picture is 16 by 24, and the label starts 4 after the icon's right edge.
    QCOMPARE(widget->icon()->pictureSize(), QSize(16, 24));
    QTRY_COMPARE(widget->label()->x() - (widget->icon()->x() + widget->icon()->width()), 4);
    QVERIFY(widget->width() < 200);
    QCOMPARE(widget->width(), widget->sizeHint().width());
    // Large: 32 high.
    BottleStatusWithLabel large(status);
    QCOMPARE(large.icon()->pictureSize().height(), 32);
}

void TstKitSpacing::bottleStatusWithoutExtras()
{
    Theme bare = ThemeProviderImpl().baseTheme();
    bare.extras.reset();
    setCurrentTheme(bare);
    // Without extras, the same small, shrink arguments give a bold label in a fixed fallback
    // colour.
    BottleStatusWithLabel widget(BottleStatus::full, true, true);
    // The theme's titleMedium in the toolkit's green.
    QCOMPARE(widget.label()->textFont().weight(), QFont::Bold);
    QCOMPARE(widget.label()->color(), QColor::fromRgba(0xFF4CAF50));
}

void TstKitSpacing::actionRow_data()
{
    QTest::addColumn<bool>("leading");
    QTest::addColumn<bool>("information");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("tint");
    // An invalid QColor tint means the end icon keeps its own colours; a selected row tints it
    // white; the information flag switches from the navigate icon to the info circle.
    QTest::newRow("navigate, no leading")
        << false << false << false << QStringLiteral(":/assets/graphics/navigate.svg") << QColor();
    QTest::newRow("navigate, selected: white")
        << false << false << true << QStringLiteral(":/assets/graphics/navigate.svg") << QColor(Qt::white);
    QTest::newRow("information, selected: white")
        << true << true << true << QStringLiteral(":/assets/graphics/info_circle.svg") << QColor(Qt::white);
    QTest::newRow("information, not selected: own colours")
        << true << true << false << QStringLiteral(":/assets/graphics/info_circle.svg") << QColor();
}

void TstKitSpacing::actionRow()
{
    QFETCH(bool, leading);
    QFETCH(bool, information);
    QFETCH(bool, selected);
    QFETCH(QString, icon);
    QFETCH(QColor, tint);
    auto *content = new QWidget;
    content->setMinimumHeight(30);
    // The leading widget is given only in the leading rows; otherwise the row gets nullptr for it.
    auto *lead = leading ? new FixedSpace({.height = 20, .width = 20}) : nullptr;
    int taps = 0;
    // The row takes its leading, trailing and content widgets, a tap callback that counts taps,
    // and the selected and information flags.
    DefaultActionRow row(
        {.leading = lead, .trailing = new FixedSpace({.height = 10, .width = 10}), .content = content},
        [&taps] { ++taps; }, selected, information);
    row.resize(400, 60);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(row.endIcon()->path(), icon);
    QCOMPARE(row.endIcon()->tint(), tint);
    // The information icon is 20 high, the navigate icon 24.
    QCOMPARE(row.endIcon()->pictureSize().height(), information ? 20 : 24);
    // Padded 12: the content starts at 12, or after the leading widget and a 16 gap.
    QTRY_COMPARE(content->x(), leading ? 12 + 20 + 16 : 12);
    // It ends 16 before the trailing widget, which ends 16 before the end icon.
    const QRect iconRect = row.endIcon()->geometry();
    // QRect::right is left + width - 1, so a 12 padding in a 400 wide row puts the icon's last
    // column at 387.
    QCOMPARE(iconRect.right(), 400 - 12 - 1);
    // From the content's exclusive right edge to the icon: a 16 gap, the 10 wide trailing widget
    // and another 16 gap, 42 in all.
    QCOMPARE(iconRect.left() - (content->geometry().right() + 1), 16 + 10 + 16);
    QCOMPARE(row.currentBackground(), selected ? QColor::fromRgba(0xFF013C88) : QColor(Qt::transparent));
    // A click in the middle of the row at (200, 30) runs the callback exactly once.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(200, 30));
    QCOMPARE(taps, 1);
    // Selection follows at once with animations off.
    row.setSelected(!selected);
    QCOMPARE(row.currentBackground(), !selected ? QColor::fromRgba(0xFF013C88) : QColor(Qt::transparent));
    // Either end icon is dark: white on a selected row, its own colours otherwise.
    QCOMPARE(row.endIcon()->tint(), !selected ? QColor(Qt::white) : QColor());
}

void TstKitSpacing::headers()
{
    // The primary header is 27 px and extra bold in plain text; passing true gives the secondary
    // 23 px bold header in another colour.
    HeaderWidget primary(QStringLiteral("Stock"));
    QCOMPARE(primary.font().pixelSize(), 27);
    QCOMPARE(primary.font().weight(), QFont::ExtraBold);
    QCOMPARE(primary.palette().color(QPalette::WindowText), QColor::fromRgba(0xFF013C88));
    QCOMPARE(primary.textFormat(), Qt::PlainText);
    HeaderWidget secondary(QStringLiteral("Details"), true);
    QCOMPARE(secondary.font().pixelSize(), 23);
    QCOMPARE(secondary.font().weight(), QFont::Bold);
    QCOMPARE(secondary.palette().color(QPalette::WindowText), QColor::fromRgba(0xFFE3312A));
}

void TstKitSpacing::paintersMatchWidgets()
{
    // A delegate painting a striped card draws what the widget draws.
    const DefaultCardPainter::Look look{QColor::fromRgba(0xFF056FCB), false, true};
    QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        // The painter is ended by leaving the block before the image's pixels are read.
        QPainter p(&image);
        DefaultCardPainter::paint(p, QRectF(0, 0, 200, 50), look);
    }
    QCOMPARE(image.pixelColor(4, 25), look.stripeColor);
    QCOMPARE(image.pixelColor(9, 25), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0), look.stripeColor); // square
    // The child content rect is inset 16 on the left and right and keeps the full height.
    QCOMPARE(DefaultCardPainter::childContentRect(QRectF(0, 0, 200, 50), look),
             QRectF(16, 0, 200 - 16 - 16, 50));

    // The row's parts sit where the row widget puts them.
    auto *content = new QWidget;
    content->setMinimumHeight(30);
    DefaultActionRow row({.leading = new FixedSpace({.height = 20, .width = 20}),
                          .trailing = new FixedSpace({.height = 10, .width = 10}),
                          .content = content},
                         {}, true, true);
    row.resize(400, 60);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // contentRect gets the row rect, the leading width 20, the trailing width 10 and the
    // information flag, matching the widget row built above.
    const QRectF painted = DefaultActionRowPainter::contentRect(QRectF(row.rect()), 20, 10, true);
    QTRY_COMPARE(content->geometry().left(), qRound(painted.left()));
    QCOMPARE(content->geometry().width(), qRound(painted.width()));
    // Adding 1 turns the icon's inclusive QRect right edge into the exclusive edge that the
    // painter's QRectF reports.
    QCOMPARE(row.endIcon()->geometry().right() + 1,
             qRound(DefaultActionRowPainter::endIconRect(QRectF(row.rect()), true).right()));
}

void TstKitSpacing::elidedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("cut");
    // Lines are measured at 80 wide in a 14 px font: a short word fits on one line; long texts are
    // cut to maxLines with an ellipsis; with maxLines 0 the explicit newline still gives two uncut
    // lines.
    QTest::newRow("fits") << QStringLiteral("Full") << 2 << 1 << false;
    QTest::newRow("two lines, cut") << QStringLiteral("a very long status label that does not fit at all")
                                    << 2 << 2 << true;
    QTest::newRow("one line, cut") << QStringLiteral("a very long status label that does not fit") << 1 << 1
                                   << true;
    QTest::newRow("explicit break") << QStringLiteral("more\n(30)") << 0 << 2 << false;
}

void TstKitSpacing::elidedLines()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(int, lineCount);
    QFETCH(bool, cut);
    QFont font;
    font.setPixelSize(14);
    const QStringList lines = ElidedLabel::lines(text, font, maxLines, 80);
    QCOMPARE(lines.size(), lineCount);
    // U+2026 is the horizontal ellipsis, which ends the last line only when text was cut.
    QCOMPARE(lines.last().endsWith(QChar(0x2026)), cut);
}

void TstKitSpacing::elidedLabelAsksForItsOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("italic");
    QTest::newRow("italic") << QStringLiteral("Cylinder Status") << true;
    QTest::newRow("upright") << QStringLiteral("Cylinder Status") << false;
}

// Given the width it asks for, a label shows its text on one line.
void TstKitSpacing::elidedLabelAsksForItsOneLine()
{
    QFETCH(QString, text);
    QFETCH(bool, italic);
    // The application fonts must be registered so the measured width comes from the font the
    // labels really use.
    registerApplicationFonts();
    // The card's italic labels.
    QFont font = currentTheme().extras->infoLabelStyle.font();
    font.setItalic(italic);
    const ElidedLabel label(text, font, Qt::black, 0);
    // Splitting the text at exactly the width the label's size hint asks for must give one line,
    // in both italic and upright.
    const QStringList lines = ElidedLabel::lines(text, font, 0, label.sizeHint().width());
    QVERIFY2(lines.size() == 1, qPrintable(lines.join(u'|')));
}

void TstKitSpacing::sideDescriptionTitleShowsWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<SideDescriptionType>("type");
    QTest::addColumn<int>("columnWidth");
    // German single words, a wrapping French title and an English one-liner are tried at column
    // widths of 288 and 300.
    QTest::newRow("one word wider than the column") << u"de_CH"_s << SideDescriptionType::stock << 300;
    QTest::newRow("one word, narrowest column") << u"de_DE"_s << SideDescriptionType::stock << 288;
    QTest::newRow("words that wrap") << u"fr_FR"_s << SideDescriptionType::history << 288;
    QTest::newRow("one line") << u"en"_s << SideDescriptionType::stock << 300;
}

void TstKitSpacing::sideDescriptionTitleShowsWhole()
{
    QFETCH(QString, locale);
    QFETCH(SideDescriptionType, type);
    QFETCH(int, columnWidth);
    registerApplicationFonts();
    // The scope guard reloads English even when a failed check returns early, so later tests keep
    // English strings.
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    SideDescriptionWidgetInsideScrollForRightSide column(type);
    column.resize(columnWidth, 800);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    auto *description = column.findChild<SideDescriptionWidget *>();
    QVERIFY(description);
    QWidget *title = description->titleLabel();
    QTRY_VERIFY(title->isVisible() && title->width() > 0);
    // The title's rect is mapped into the viewport, which is the widget that gets grabbed below.
    const QRect inColumn(title->mapTo(column.viewport(), QPoint(0, 0)), title->size());

    // Its ink keeps clear of the column's edges: no letter is cut off.
    const QImage shot = column.viewport()->grab().toImage();
    // The viewport's top-left pixel counts as background; every pixel of another colour in the
    // title's rows, across the full width, counts as ink.
    const QRgb background = shot.pixel(0, 0);
    int inkLeft = shot.width();
    int inkRight = -1;
    for (int y = inColumn.top(); y <= inColumn.bottom(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != background) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    QVERIFY(inkRight >= 0);
    // Ink may not touch column 0 or the last column, or a letter would be cut at the edge.
    QVERIFY2(inkLeft > 0 && inkRight < columnWidth - 1,
             qPrintable(u"ink %1..%2 in a column %3 wide"_s.arg(inkLeft).arg(inkRight).arg(columnWidth)));

    // Inside the column, short of its right padding, and not cut below.
    const int rightPadding = PagePadding::marginsFor({.noLeft = true}).right();
    QVERIFY2(inColumn.left() >= 0 && inColumn.right() < columnWidth - rightPadding,
             qPrintable(u"title %1..%2 in a column %3 wide"_s.arg(inColumn.left())
                            .arg(inColumn.right())
                            .arg(columnWidth)));
    QVERIFY(title->height() >= title->heightForWidth(title->width()));
    // A horizontal scroll bar maximum of 0 means the content is no wider than the viewport.
    QCOMPARE(column.horizontalScrollBar()->maximum(), 0);
}

KESTRIO_TEST_MAIN(TstKitSpacing)
#include "tst_kit_spacing.moc"
