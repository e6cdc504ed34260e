/*
 * Qt Test suite for the kit's buttons, two-sided switches, sort drop-down, sort tool bar, search
 * bar and input field. Each test builds a widget, often inside a host with a layout, and shows it.
 * It waits until the window is exposed, then compares the colours and sizes the widget reports
 * with expected values and samples pixels from a grabbed image. Presses and choices are counted
 * through lambdas that capture local counters, while QTest sends the mouse and key events.
 * initTestCase prepares theme, paths, animations and fonts once, and init restores the base theme
 * before every test function and data row so a change made in one test does not leak into the
 * next.
 */
#include "common/displayable.h"
#include "common/widgets/sort_tool_bar.h"
#include "l10n/s.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/colored_icon_button.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_outlined_button.h"
#include "widgets/controls/default_switch_button.h"
#include "widgets/controls/default_switch_button_single.h"
#include "widgets/controls/display_switch_button.h"
#include "widgets/controls/display_switch_button_single.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/search_bar_with_filter.h"
#include "widgets/controls/tap_button.h"
#include "widgets/foundation/animation_settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace kestrio;

namespace {

// A sort choice as the list pages make them.
struct TestSort : Displayable {
    // kind starts as byName, so a default-constructed TestSort displays "Name".
    enum Kind { byName, byNumber, byDate } kind = byName;
    TestSort() = default;
    // Not explicit, so Kind values convert on their own in brace lists such as the choices given
    // to the drop-down and the tool bar.
    TestSort(Kind k)
        : kind(k)
    {
    }
    // Maps each Kind to fixed English text and ignores the S argument, so menu and label texts can
    // be compared with literals whatever the language.
    QString display(const S &) const override
    {
        switch (kind) {
        case byName:
            return QStringLiteral("Name");
        case byNumber:
            return QStringLiteral("Number");
        case byDate:
            return QStringLiteral("Date");
        }
        // Reached only when kind holds a value outside the three enumerators; gives an empty
        // string.
        return {};
    }
    // Equality looks at kind alone, so two TestSort built from the same Kind compare equal.
    bool operator==(const TestSort &o) const { return kind == o.kind; }
};

// Grabs the whole widget on each call, with p in w's own coordinates; tests that sample many
// points grab once and read the image instead.
QColor pixel(QWidget &w, QPoint p)
{
    return w.grab().toImage().pixelColor(p);
}

// The expected primary colour, compared below with the colours of buttons, switch halves, the
// drop-down text, the tool bar line and the selected display half.
const QColor kPrimary = QColor::fromRgba(0xFF013C88);

// A TapButton whose painting is switched off, so the tests see only its widget behaviour: palette
// roles, size policy, focus and clicks.
class PlainTapButton : public TapButton {
public:
    using TapButton::TapButton;

protected:
    void paintEvent(QPaintEvent *) override {}
};

// Keeps the keys its children let through.
class KeyRecorder : public QWidget {
public:
    // Every key that reached this widget, in the order it arrived.
    QList<int> keys;

protected:
    // Records the key without calling the base handler.
    void keyPressEvent(QKeyEvent *e) override { keys.append(e->key()); }
};

} // namespace

// Registers the enum so QTest::addColumn and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(kestrio::SwitchButtonActiveSide)

class TstKitButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in declaration order; initTestCase still runs before all of them
    // and init before each one, wherever they are declared.
    void tapButtonStaysAPlainWidget();
    void tapButtonKeys_data();
    void tapButtonKeys();
    void initTestCase();
    void init();
    void defaultButtonForms_data();
    void defaultButtonForms();
    void defaultButtonWithoutHandlerIsDisabled();
    void outlinedButtonBackground_data();
    void outlinedButtonBackground();
    void coloredButtonPadding_data();
    void coloredButtonPadding();
    void defaultSwitch_data();
    void defaultSwitch();
    void displaySwitch_data();
    void displaySwitch();
    void dropDownMenu();
    void sortToolBarRendering_data();
    void sortToolBarRendering();
    void searchBar();
    void inputField();
};

// Runs once before any test: applies the program theme, switches QStandardPaths into test mode so
// files go to test locations, turns animations off so colours are final as soon as a widget shows,
// and registers the fonts that text metrics depend on.
void TstKitButtons::initTestCase()
{
    test::applyProgramTheme();
    QStandardPaths::setTestModeEnabled(true);
    AnimationSettings::setEnabled(false);
    registerApplicationFonts();
}

// Runs before each test function and each data row, so a theme changed by one test cannot change
// another's expected colours.
void TstKitButtons::init()
{
    setCurrentTheme(ThemeProviderImpl().baseTheme());
}

// Filled rows expect no border, given as an invalid QColor; the outlined row expects a white fill,
// primary text and a translucent border.
void TstKitButtons::defaultButtonForms_data()
{
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<bool>("shrink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("border");
    QTest::newRow("filled, full width") << false << false << kPrimary << QColor(Qt::white) << QColor();
    QTest::newRow("filled, shrunk") << false << true << kPrimary << QColor(Qt::white) << QColor();
    QTest::newRow("outlined") << true << false << QColor(Qt::white) << kPrimary
                              << QColor::fromRgba(0x1F000000);
}

void TstKitButtons::defaultButtonForms()
{
    QFETCH(bool, outlined);
    QFETCH(bool, shrink);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    QFETCH(QColor, border);
    // Zero margins let a full-width button take the whole 500 pixels of the host.
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new DefaultButton(
        {.onPressed = [] {}, .label = QStringLiteral("Log in"), .shrink = shrink, .outlined = outlined});
    layout->addWidget(button);
    // 500 wide, so a full-width button measures exactly 500 and a shrunk one stays at its size
    // hint, which must be under 300.
    host.resize(500, 80);
    host.show();
    // Geometry and layout are final only once the window is exposed, so sizes are read after this
    // wait.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(button->backgroundColor(), background);
    QCOMPARE(button->foregroundColor(), foreground);
    QCOMPARE(button->borderColor(), border);
    QCOMPARE(button->radius(), 16.0);
    QCOMPARE(button->padding(), 12);
    if (shrink) {
        QCOMPARE(button->width(), button->sizeHint().width());
        QVERIFY(button->width() < 300);
    } else {
        QCOMPARE(button->width(), 500);
    }
    // The corner is rounded (radius 16): the very corner shows the window; the middle of
    // the left edge is the background (or, outlined, the border over it).
    // The form without focus: a focused button adds its focus ring at the edge.
    button->clearFocus();
    // Grab once, then sample the image several times.
    const QImage image = host.grab().toImage();
    const QPoint origin = button->geometry().topLeft();
    const QColor window = host.palette().color(QPalette::Window);
    // At radius 16 the button paints nothing in its very corner, so that pixel is the window
    // colour.
    QCOMPARE(image.pixelColor(origin), window);
    if (outlined) {
        // On the left edge the outline is darker than the window; 3 pixels in lies past it, on the
        // fill.
        QVERIFY(image.pixelColor(origin + QPoint(0, button->height() / 2)).lightness() < window.lightness());
        QCOMPARE(image.pixelColor(origin + QPoint(3, button->height() / 2)), background);
    } else {
        QCOMPARE(image.pixelColor(origin + QPoint(3, button->height() / 2)), background);
    }
}

void TstKitButtons::defaultButtonWithoutHandlerIsDisabled()
{
    // No onPressed is given, so the button starts disabled; setting a handler enables it and a
    // click calls it exactly once.
    DefaultButton button({.label = QStringLiteral("Apply")});
    QVERIFY(!button.isEnabled());
    int calls = 0;
    button.setOnPressed([&calls] { ++calls; });
    QVERIFY(button.isEnabled());
    button.resize(button.sizeHint());
    button.show();
    // With no position, QTest clicks the centre of the button.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(calls, 1);
}

void TstKitButtons::outlinedButtonBackground_data()
{
    const QColor white(Qt::white);
    // The two disabled rows expect a white fill even when a fill colour is given, so being
    // disabled overrides the given fill.
    const QColor lightBlue = QColor::fromRgba(0xFFE3F2FD);
    const QColor nearPrimary = QColor::fromRgba(0xFF0A4A9A);
    QTest::addColumn<QColor>("given");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("labelShows");
    // An invalid QColor means no fill was given, and the button falls back to white.
    QTest::newRow("nothing given") << QColor() << QColor() << true << white << true;
    QTest::newRow("nothing given, label coloured") << QColor() << kPrimary << true << white << true;
    QTest::newRow("a light fill under a dark label") << lightBlue << kPrimary << true << lightBlue << true;
    QTest::newRow("a dark fill under a light label") << kPrimary << white << true << kPrimary << true;
    // Painted as given: nothing lightens a fill that its own label would vanish on.
    QTest::newRow("a fill in the label's colour") << kPrimary << kPrimary << true << kPrimary << false;
    QTest::newRow("a fill near the label's colour")
        << nearPrimary << kPrimary << true << nearPrimary << false;
    QTest::newRow("disabled") << QColor() << kPrimary << false << white << true;
    QTest::newRow("disabled, a fill given") << lightBlue << kPrimary << false << white << true;
}

// On a tinted surface: an outlined button is filled with the colour it is given, else
// white, and white while disabled; its label is painted on that fill.
void TstKitButtons::outlinedButtonBackground()
{
    QFETCH(QColor, given);
    QFETCH(QColor, text);
    QFETCH(bool, enabled);
    QFETCH(QColor, fill);
    QFETCH(bool, labelShows);
    // A tinted surface keeps a white fill apart from the window around the button.
    const QColor surface = QColor::fromRgba(0xFFFFF8E1);
    QWidget host;
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, surface);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(&host);
    layout->setContentsMargins(10, 10, 10, 10);
    DefaultButtonParams params{.backgroundColor = given,
                               .foregroundColor = text,
                               .label = QStringLiteral("CANCEL"),
                               .outlined = true};
    // onPressed stays unset for the disabled rows, which leaves the button disabled as the handler
    // test above shows.
    if (enabled) {
        params.onPressed = [] {};
    }
    auto *button = new DefaultButton(params);
    layout->addWidget(button);
    host.resize(300, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(button->backgroundColor(), fill);

    const QImage image = host.grab().toImage();
    const QRect inside = button->geometry();
    // Beside the label, inside the outline.
    QCOMPARE(image.pixelColor(inside.left() + 8, inside.center().y()), fill);
    QCOMPARE(image.pixelColor(inside.center().x(), inside.top() + 4), fill);
    // Only the label stands out from the fill, where the two differ.
    int labelPixels = 0;
    // The scan stays 4 pixels in from top and bottom and 16 from the sides, which skips the
    // outline and the rounded corners.
    for (int y = inside.top() + 4; y <= inside.bottom() - 4; ++y) {
        for (int x = inside.left() + 16; x <= inside.right() - 16; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green())
                    + std::abs(c.blue() - fill.blue())
                > 120) {
                ++labelPixels;
            }
        }
    }
    // When the fill equals or nears the label colour no pixel passes the threshold, so the label
    // does not show, as those rows expect.
    if (!labelShows) {
        QCOMPARE(labelPixels, 0);
        return;
    }
    // More than 30 pixels means text was drawn; fewer than a quarter of the area means only the
    // label differs, not the whole fill.
    QVERIFY2(labelPixels > 30, qPrintable(QString::number(labelPixels)));
    QVERIFY(labelPixels < inside.width() * inside.height() / 4);
}

void TstKitButtons::coloredButtonPadding_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QMargins>("padding");
    // Without a label the padding is 8 on every side; with one it widens to 12 on the left and
    // right.
    QTest::newRow("picture only") << QString() << QMargins(8, 8, 8, 8);
    QTest::newRow("with label") << QStringLiteral("Reorder") << QMargins(12, 8, 12, 8);
}

void TstKitButtons::coloredButtonPadding()
{
    QFETCH(QString, label);
    QFETCH(QMargins, padding);
    ColoredSvgAssetButton button({.assetPath = QStringLiteral(":/assets/graphics/add_to_cart.svg"),
                                  .foregroundColor = Qt::white,
                                  .onPressed = [] {},
                                  .label = label});
    QCOMPARE(button.padding(), padding);
    QCOMPARE(button.backgroundColor(), kPrimary);
    if (label.isEmpty()) {
        // With only the picture, the size hint is a fixed 36 by 36.
        QCOMPARE(button.sizeHint(), QSize(36, 36));
    } else {
        // With a label the hint must be wider than 48.
        QVERIFY(button.sizeHint().width() > 20 + 4 + 24);
    }
    // The icon form always has 12 left and right, even without a label.
    ColoredIconButton icon({.icon = KitIcon::pdf(), .foregroundColor = Qt::white, .onPressed = [] {}});
    QCOMPARE(icon.padding(), QMargins(12, 8, 12, 8));
    QCOMPARE(icon.pictureSize(), 20.0);
}

void TstKitButtons::defaultSwitch_data()
{
    QTest::addColumn<SwitchButtonActiveSide>("side");
    QTest::newRow("left active") << SwitchButtonActiveSide::left;
    QTest::newRow("right active") << SwitchButtonActiveSide::right;
}

void TstKitButtons::defaultSwitch()
{
    QFETCH(SwitchButtonActiveSide, side);
    const QColor green = QColor::fromRgba(0xFF028801);
    const QColor blue = QColor::fromRgba(0xFF056FCB);
    int presses = 0;
    DefaultSwitchButton button({.activeSide = side,
                                .onPressed = [&presses] { ++presses; },
                                .leftLabel = QStringLiteral("REORDER"),
                                .rightLabel = QStringLiteral("REQUEST"),
                                .leftColor = green,
                                .rightColor = blue,
                                .plainColor = Qt::white,
                                .accentColor = kPrimary});
    // The switch is sized to its hint, so both halves get their preferred width.
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const bool left = side == SwitchButtonActiveSide::left;
    // Picks the active and the other half from the row's side, so one body checks both rows.
    DefaultSwitchButtonSingle *active = left ? button.leftHalf() : button.rightHalf();
    DefaultSwitchButtonSingle *other = left ? button.rightHalf() : button.leftHalf();
    QCOMPARE(active->boxColor(), left ? green : blue);
    QCOMPARE(active->labelColor(), QColor(Qt::white));
    QCOMPARE(other->boxColor(), QColor(Qt::white));
    QCOMPARE(other->labelColor(), kPrimary);
    QCOMPARE(button.borderColor(), left ? green : blue);
    QCOMPARE(button.backgroundColor(), QColor::fromRgba(0xFFF6F6F6));
    // The filled half shows its colour beside its label.
    const QPoint inActive = active->mapTo(&button, QPoint(active->width() / 2, 2));
    QCOMPARE(pixel(button, inActive), left ? green : blue);

    // A press on either half calls the one handler once; the switch keeps its side.
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.leftHalf()->geometry().center());
    QCOMPARE(presses, 1);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rightHalf()->geometry().center());
    QCOMPARE(presses, 2);
    // Clicking either half calls the handler but leaves the active side unchanged.
    QCOMPARE(active->isActive(), true);
    QCOMPARE(other->isActive(), false);

    // From the keyboard it is one control, named by both labels.
    QCOMPARE(button.accessibleName(), QStringLiteral("REORDER | REQUEST"));
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    // Space and Return each count as one press, which brings the total from 2 to 4.
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(presses, 4);
}

void TstKitButtons::displaySwitch_data()
{
    QTest::addColumn<bool>("cardView");
    QTest::newRow("card view") << true;
    QTest::newRow("list view") << false;
}

void TstKitButtons::displaySwitch()
{
    QFETCH(bool, cardView);
    int presses = 0;
    // Takes the starting mode and a single handler that either half calls.
    DisplaySwitchButton button(cardView, [&presses] { ++presses; });
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    DisplaySwitchButtonSingle *selected = cardView ? button.cardHalf() : button.listHalf();
    DisplaySwitchButtonSingle *other = cardView ? button.listHalf() : button.cardHalf();
    QCOMPARE(button.cardHalf()->label(), S::display_switch_card_view());
    QCOMPARE(button.listHalf()->label(), S::display_switch_list_view());
    QVERIFY(selected->isSelected());
    QVERIFY(!other->isSelected());
    QCOMPARE(selected->boxColor(), kPrimary);
    QCOMPARE(selected->contentColor(), QColor(Qt::white));
    QCOMPARE(other->boxColor(), QColor::fromRgba(0xFFF6F6F6));
    QCOMPARE(other->contentColor(), kPrimary);
    const QPoint inSelected = selected->mapTo(&button, QPoint(selected->width() / 2, 1));
    QCOMPARE(pixel(button, inSelected), kPrimary);

    // Both halves call the handler once each, yet isCardView keeps the value the switch was built
    // with.
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.cardHalf()->geometry().center());
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.listHalf()->geometry().center());
    QCOMPARE(presses, 2);
    QCOMPARE(button.isCardView(), cardView);

    QCOMPARE(button.accessibleName(), S::display_switch_card_view() + u" | " + S::display_switch_list_view());
    // Enter is a press as well, the third.
    QTest::keyClick(&button, Qt::Key_Enter);
    QCOMPARE(presses, 3);
}

void TstKitButtons::dropDownMenu()
{
    // The menu shows the choices in this order, so the current choice, Name, sits at index 1.
    const QList<TestSort> choices{TestSort::byDate, TestSort::byName, TestSort::byNumber};
    QList<TestSort::Kind> chosen;
    int cancels = 0;
    // Choosing appends the chosen kind; closing the menu without a choice counts a cancel.
    DropDownSortButton<TestSort> button(
        choices, TestSort(TestSort::byName), [&chosen](const TestSort &s) { chosen.append(s.kind); },
        [&cancels] { ++cancels; });
    QCOMPARE(button.label(), QStringLiteral("Name"));
    QCOMPARE(button.boxColor(), QColor::fromRgba(0xFFF6F6F6));
    QCOMPARE(button.textColor(), kPrimary);
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    // QTRY polls until the menu exists or the timeout passes, so the menu need not open
    // synchronously.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_VERIFY(button.menu() != nullptr);
    QMenu *menu = button.menu();
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Date"));
    QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("Number"));
    // The current choice is the menu's active action.
    QCOMPARE(menu->activeAction(), menu->actions().at(1));
    // Triggering the third action and then hiding the menu records byNumber once and no cancel, so
    // hiding after a choice does not count as cancelling.
    menu->actions().at(2)->trigger();
    menu->hide();
    QTRY_COMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first(), TestSort::byNumber);
    QCOMPARE(cancels, 0);

    // Once closed the button drops its menu; reopening it and hiding it without a choice counts
    // one cancel and adds no choice.
    QTRY_VERIFY(button.menu() == nullptr);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_VERIFY(button.menu() != nullptr);
    button.menu()->hide();
    QTRY_COMPARE(cancels, 1);
    QCOMPARE(chosen.size(), 1);
}

void TstKitButtons::sortToolBarRendering_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("padding");
    // Wide bars keep 24 pixels at each end, compact bars 8.
    QTest::newRow("wide") << false << 24;
    QTest::newRow("compact") << true << 8;
}

void TstKitButtons::sortToolBarRendering()
{
    QFETCH(bool, compact);
    QFETCH(int, padding);
    int toggles = 0;
    QList<TestSort::Kind> chosen;
    SortToolBar<TestSort> bar(
        true, compact, [&toggles] { ++toggles; }, TestSort(TestSort::byDate),
        [&chosen](const TestSort &s) { chosen.append(s.kind); }, {TestSort::byName, TestSort::byDate});
    // 600 wide, so the switch's right edge and the separator's centre have known positions.
    bar.resize(600, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QImage image = bar.grab().toImage();
    const QColor band = QColor::fromRgba(0xFFE1EBF6);
    // The band, its primary line of 2 at the bottom, the padding before "SORT BY:".
    QCOMPARE(image.pixelColor(2, 2), band);
    QCOMPARE(image.pixelColor(100, bar.height() - 1), kPrimary);
    QCOMPARE(image.pixelColor(100, bar.height() - 2), kPrimary);
    QCOMPARE(image.pixelColor(100, bar.height() - 3), band);
    QCOMPARE(bar.sortByLabel()->mapTo(&bar, QPoint(0, 0)).x(), padding);
    QCOMPARE(bar.bottomLine()->height(), 2);
    // The drop-down shows the current choice; the switch sits at the right end.
    QCOMPARE(bar.sortButton()->label(), QStringLiteral("Date"));
    const QRect switchRect(bar.displaySwitch()->mapTo(&bar, QPoint(0, 0)), bar.displaySwitch()->size());
    // right() is inclusive: with padding 24 the switch ends at column 600 - 24 - 1 = 575.
    QCOMPARE(switchRect.right(), 600 - padding - 1);
    // The separator is white at 54 percent over the band, centred between the halves.
    const QPoint sep = bar.separator()->mapTo(&bar, QPoint(0, bar.separator()->height() / 2));
    // The separator lies within 2 pixels of the middle column, 300.
    QVERIFY(qAbs(sep.x() - 300) <= 2);
    const QColor sepColor = image.pixelColor(sep);
    // The white overlay makes the separator lighter than the band in red or green.
    QVERIFY(sepColor.red() > band.red() || sepColor.green() > band.green());

    // A click at the switch's centre calls the toggle handler once.
    QTest::mouseClick(bar.displaySwitch(), Qt::LeftButton);
    QCOMPARE(toggles, 1);
}

void TstKitButtons::searchBar()
{
    int filters = 0;
    // The handler runs when the filter button is pressed.
    SearchBarWithFilter bar([&filters] { ++filters; });
    bar.resize(500, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    InputField *field = bar.field();
    DefaultOutlinedButton *filter = bar.filterButton();
    QCOMPARE(field->hint(), S::search_hint());
    QCOMPARE(field->font().pixelSize(), 18);
    QCOMPARE(filter->height(), 40);
    QCOMPARE(filter->params().label, S::filter_button());
    QCOMPARE(filter->params().fontSize, 16.0);
    QCOMPARE(filter->params().iconSize, 24.0);
    QCOMPARE(filter->borderColor(), QColor::fromRgba(0x80013C88));
    // 16 between the field and the button, the button at the right end.
    const int fieldRight = field->geometry().right();
    // right() is inclusive, so the gap is left minus right minus 1: a field ending at 443 and a
    // button starting at 460 leave 16 pixels between them.
    QCOMPARE(filter->geometry().left() - fieldRight - 1, 16);
    // 499 is the last column of the 500-wide bar.
    QCOMPARE(filter->geometry().right(), 499);

    const QImage image = bar.grab().toImage();
    // The filter button's light background inside its border.
    QCOMPARE(image.pixelColor(filter->geometry().center().x(), filter->geometry().top() + 2),
             QColor::fromRgba(0xFFF6F6F6));
    // The field's border: 0x80013C88 over the white window.
    const QColor edge = image.pixelColor(field->geometry().left(), field->geometry().center().y());
    // Only the edge's hue is checked: bluer than it is red.
    QVERIFY(edge.blue() > edge.red());

    // Typed text goes into the field and the filter button does not take it.
    QTest::keyClicks(field, QStringLiteral("argon"));
    QCOMPARE(field->text(), QStringLiteral("argon"));
    QTest::mouseClick(filter, Qt::LeftButton);
    QCOMPARE(filters, 1);
}

void TstKitButtons::inputField()
{
    QStringList submitted;
    InputField password({.hint = QStringLiteral("Password"),
                         .obscure = true,
                         .onSubmitted = [&submitted](const QString &t) { submitted.append(t); }});
    QCOMPARE(password.echoMode(), QLineEdit::Password);
    QCOMPARE(password.font().pixelSize(), 18);
    QCOMPARE(password.font().weight(), QFont::Medium);
    QCOMPARE(password.hintFont().italic(), true);
    QCOMPARE(password.hintColor(), QColor::fromRgba(0xFF9E9E9E));
    QCOMPARE(password.textMargins().left(), 0);
    // 18 × 1.35 of text, 12 above and below, the border of 1.
    QCOMPARE(password.sizeHint().height(), 25 + 24 + 2);
    password.show();
    QVERIFY(QTest::qWaitForWindowExposed(&password));
    QTest::keyClicks(&password, QStringLiteral("secret"));
    QTest::keyClick(&password, Qt::Key_Return);
    QCOMPARE(submitted, QStringList{QStringLiteral("secret")});
    // One QChar(0x2022) is shown per typed character, while the submitted text was the typed
    // value.
    QCOMPARE(password.displayText(), QString(6, QChar(0x2022)));

    // With a prefix icon the text starts after the icon's 40.
    InputField search({.hint = S::search_hint(), .prefixIcon = KitIcon::glyph(0xE808)});
    // The prefix icon moves the text's left margin from 0 to 40.
    QCOMPARE(search.textMargins().left(), 40);
    QCOMPARE(search.echoMode(), QLineEdit::Normal);
}

// A button's own palette roles and size policy would recolour the labels inside
// and reshape the layouts around.
void TstKitButtons::tapButtonStaysAPlainWidget()
{
    QWidget window;
    // Parented to the window, so the window deletes the button and its label.
    auto *button = new PlainTapButton(&window);
    auto *label = new QLabel(QStringLiteral("text"), button);
    // The label inside keeps the default Window and WindowText roles.
    QCOMPARE(label->backgroundRole(), QPalette::Window);
    QCOMPARE(label->foregroundRole(), QPalette::WindowText);
    // The size policy equals that of a fresh QWidget, and the button takes no focus unless given a
    // focus policy.
    QCOMPARE(button->sizePolicy(), QWidget().sizePolicy());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);

    button->resize(40, 20);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // The point (20, 10) is the centre of the 40 by 20 button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.size(), 1);
    // A right click emits nothing, and so does a press inside followed by a release at x = 60,
    // outside the 40-wide button, so the count stays 1.
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(20, 10));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 10));
    QCOMPARE(clicked.size(), 1);
}

void TstKitButtons::tapButtonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("taps");
    // Space, Return and Enter tap once; the arrow keys do not tap.
    QTest::newRow("space") << int(Qt::Key_Space) << 1;
    QTest::newRow("return") << int(Qt::Key_Return) << 1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << 0;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << 0;
}

// Taps on the key's press; the arrow keys go on to the parent, the focus stays.
void TstKitButtons::tapButtonKeys()
{
    QFETCH(int, key);
    QFETCH(int, taps);
    KeyRecorder window;
    auto *layout = new QHBoxLayout(&window);
    // Two buttons, so an arrow key that moved focus would leave the first one.
    auto *first = new PlainTapButton;
    auto *second = new PlainTapButton;
    for (PlainTapButton *button : {first, second}) {
        // Focus is granted here, since the button defaults to Qt::NoFocus as the previous test
        // checks.
        button->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(button);
    }
    window.show();
    // The window must be active before focus can be set.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QSignalSpy clicked(first, &QAbstractButton::clicked);
    // Clicks are counted after the press and again after the release, so the tap happens on the
    // press and the release adds nothing.
    QTest::keyPress(first, Qt::Key(key));
    QCOMPARE(clicked.size(), taps);
    QTest::keyRelease(first, Qt::Key(key));
    QCOMPARE(clicked.size(), taps);
    QVERIFY(first->hasFocus());
    // Keys that tap are used up by the button; arrow keys reach the window's recorder.
    QCOMPARE(window.keys, taps ? QList<int>() : QList<int>{key});
}

KESTRIO_TEST_MAIN(TstKitButtons)
#include "tst_kit_buttons.moc"
