/*
 * Tests the kit's dialog and selection controls with QtTest: the amount drop-down and its number
 * dialog, the multi-select column maths and form, the ship-to-party filter dialog, and how dialogs
 * in a DialogHost size, place and close themselves. Tests that need a dialog build a
 * DialogHostWindow and open the dialog through DefaultDialog::show or the drop-down's "more"
 * entry. They then poll with QTRY macros until it shows up in the host's top overlay, instead of
 * checking at once. Each data-driven test pairs a _data slot that fills named columns with the
 * slot of the same name that fetches them. initTestCase sets theme, fonts and settings once, and
 * init resets the theme before every test.
 */
#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "settings/pages/settings_page.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/text_recorder.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_dialog.h"
#include "widgets/controls/full_width_selection_widget.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/multi_select_columns.h"
#include "widgets/controls/multi_select_dialog.h"
#include "widgets/controls/multi_select_form.h"
#include "widgets/controls/number_input_dialog.h"
#include "widgets/controls/selection_widget.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/modal_overlay.h"

#include <QCoroSignal>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A window with the root dialog host, as the application has one.
struct DialogHostWindow {
    // Owned by value, so the host and everything handed to it go away when the window struct
    // leaves scope at the end of a test.
    DialogHost host;
    // Page content the tests put their rows and layouts on; dialogs are opened with it as their
    // parent widget, so they land in this host's overlay.
    QWidget *page = new QWidget;

    explicit DialogHostWindow(QSize size = QSize(1000, 800))
    {
        host.setContent(page);
        host.resize(size);
        host.show();
    }

    // Null while no dialog is open, which is why open() checks it before searching.
    ModalOverlay *overlay() const { return host.topOverlay(); }
    // Returns the first child of type T under the top overlay, or null when no overlay exists yet;
    // tests wrap it in QTRY_VERIFY because a dialog only shows up there after events run.
    template <typename T> T *open() const { return overlay() ? overlay()->findChild<T *>() : nullptr; }
};

// Emits the drop-down's choice as a user's pick of the entry with this value.
void choose(AmountButtonRow &row, int value)
{
    // Entries hold the amounts from one upward, so the index is the value less one: choose(row, 7)
    // emits index 6, and choose(row, 25) emits index 24, the "more" entry that opens the number
    // dialog.
    Q_EMIT row.dropDown()->activated(value - 1);
}

} // namespace

// Holds an apply handler until the test lets it finish.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // A public signal, so qCoro can await it; emitting it resumes the apply handler suspended on
    // it.
    void opened();
};

// QtTest runs the private slots in declaration order; each _data slot supplies the rows for the
// slot named after it.
class TstKitDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void amountBeyondListShowsMore();
    void amountFromList();
    void numberDialog_data();
    void numberDialog();
    void chosenAmountShowsWhole_data();
    void chosenAmountShowsWhole();
    void actionReportsAmountInState();
    void readNumber_data();
    void readNumber();
    void columns_data();
    void columns();
    void formCellsAndEmptyCells();
    void toggleAll();
    void applyPassesSelectedInOrder();
    void shipToOrderAndClose();
    void shipToWithoutSelection();
    void shipToClosedWhileApplying();
    void shipToRendering();
    void narrowDialog();
    void dialogFollowsTheWindowWidth();
    void backRequestReachesTopmostDialog_data();
    void backRequestReachesTopmostDialog();
};

// Runs once before all tests; setTestModeEnabled makes QStandardPaths return test locations
// instead of the user's own directories.
void TstKitDialogs::initTestCase()
{
    test::applyProgramTheme();
    QStandardPaths::setTestModeEnabled(true);
    // Animations are turned off so that geometry and dialog counts are expected to reach their
    // final values without waiting on animation time.
    AnimationSettings::setEnabled(false);
    registerApplicationFonts();
}

void TstKitDialogs::init()
{
    // Runs before every test, so a theme set by one test does not leak into the next.
    setCurrentTheme(ThemeProviderImpl().baseTheme());
}

void TstKitDialogs::amountBeyondListShowsMore()
{
    AmountButtonRow row({.label = QStringLiteral("Reorder"), .onAction = [](int) {}, .initialAmount = 30});
    AmountDropDown *dd = row.dropDown();
    // 24 numbered entries plus the "more" entry at index 24.
    QCOMPARE(dd->count(), 25);
    QCOMPARE(dd->shownAmount(), 30);
    // An initial amount of 30 lies beyond the list, so the "more" entry is selected and carries
    // the amount in brackets.
    QCOMPARE(dd->currentIndex(), 24);
    QCOMPARE(dd->itemText(24), QStringLiteral("more\n(30)"));
    QCOMPARE(dd->itemText(23), QStringLiteral("24"));
    // moreText adds the amount only when it exceeds the largest listed entry: 7 against 24 gives
    // plain "more", 25 against 24 gives "more\n(25)".
    QCOMPARE(AmountDropDown::moreText(7, 24), QStringLiteral("more"));
    QCOMPARE(AmountDropDown::moreText(25, 24), QStringLiteral("more\n(25)"));
    // Closed, the drop-down shows the amount as a number.
    dd->resize(dd->sizeHint());
    // 82 wide is the closed width later tests compare against to tell whether the box grew for a
    // long number.
    QCOMPARE(dd->size(), QSize(82, 36));
}

void TstKitDialogs::amountFromList()
{
    QList<int> changes;
    AmountButtonRow row({.onAction = [](int) {},
                         .initialAmount = 3,
                         .onAmountChanged = [&changes](int a) { changes.append(a); }});
    // With an amount of 3 inside the list the "more" entry shows no number.
    QCOMPARE(row.dropDown()->itemText(24), QStringLiteral("more"));
    choose(row, 7);
    QCOMPARE(row.amount(), 7);
    QCOMPARE(row.dropDown()->currentIndex(), 6);
    // onAmountChanged fires once, with the newly chosen amount.
    QCOMPARE(changes, QList<int>{7});
}

void TstKitDialogs::numberDialog_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("moreText");
    // Each row gives the starting amount, the typed text, OK or Cancel, the amount expected
    // afterwards and the expected text of the "more" entry.
    QTest::newRow("12 becomes an ordinary entry")
        << 3 << QStringLiteral("12") << true << 12 << QStringLiteral("more");
    // Amounts above 24 are accepted with no upper limit and show up in the "more" entry, as in
    // "more\n(100)".
    QTest::newRow("100: no upper bound")
        << 3 << QStringLiteral("100") << true << 100 << QStringLiteral("more\n(100)");
    QTest::newRow("letters change nothing")
        << 3 << QStringLiteral("abc") << true << 3 << QStringLiteral("more");
    // 0 is rejected; starting from 30 keeps 30 and its bracketed "more" text.
    QTest::newRow("0 changes nothing")
        << 30 << QStringLiteral("0") << true << 30 << QStringLiteral("more\n(30)");
    QTest::newRow("negative changes nothing")
        << 3 << QStringLiteral("-3") << true << 3 << QStringLiteral("more");
    // The text overflows int, so it is read as invalid and the amount stays 3.
    QTest::newRow("too large for a number")
        << 3 << QStringLiteral("99999999999") << true << 3 << QStringLiteral("more");
    QTest::newRow("empty changes nothing") << 3 << QString() << true << 3 << QStringLiteral("more");
    QTest::newRow("cancel changes nothing")
        << 3 << QStringLiteral("12") << false << 3 << QStringLiteral("more");
}

void TstKitDialogs::numberDialog()
{
    QFETCH(int, initial);
    QFETCH(QString, typed);
    QFETCH(bool, confirm);
    QFETCH(int, expected);
    QFETCH(QString, moreText);
    DialogHostWindow window;
    QList<int> changes;
    // Parented to the host's page, so the number dialog it opens lands in that host's overlay.
    auto *row = new AmountButtonRow({.onAction = [](int) {},
                                     .initialAmount = initial,
                                     .onAmountChanged = [&changes](int a) { changes.append(a); }},
                                    window.page);
    // numberDialogFinished is emitted once the dialog closes, whether by OK or Cancel, so tests
    // wait on it before reading the amount.
    QSignalSpy finished(row, &AmountButtonRow::numberDialogFinished);
    choose(*row, 25);
    // QTRY polls while events run, since the dialog does not appear in the overlay at once.
    QTRY_VERIFY(window.open<NumberInputDialog>() != nullptr);
    NumberInputDialog *dialog = window.open<NumberInputDialog>();
    // The field starts with the current amount.
    QCOMPARE(dialog->field()->text(), QString::number(initial));
    QCOMPARE(dialog->field()->hint(), S::product_amount_dialog_enter_number_hint());
    dialog->field()->setText(typed);
    // Cancel must leave the amount unchanged even when the field holds a valid number.
    QTest::mouseClick(confirm ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(row->amount(), expected);
    // onAmountChanged is called only when the amount really changes; rejected or cancelled input
    // and an unchanged value produce no call.
    QCOMPARE(changes, expected == initial ? QList<int>() : QList<int>{expected});
    QCOMPARE(row->dropDown()->shownAmount(), expected);
    QCOMPARE(row->dropDown()->itemText(24), moreText);
    // Amounts up to 24 select their own entry, larger ones the "more" entry: 12 gives index 11,
    // 100 gives min(100, 25) - 1 = 24, and the unchanged 3 gives 2.
    QCOMPARE(row->dropDown()->currentIndex(), std::min(expected, 25) - 1);
}

void TstKitDialogs::chosenAmountShowsWhole_data()
{
    // Rows give the typed amount, the fixed row width, whether the whole number must be drawn and
    // whether the box must grow past 82.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("grows");
    QTest::newRow("listed") << u"7"_s << 400 << true << false;
    QTest::newRow("largest listed") << u"24"_s << 400 << true << false;
    QTest::newRow("a few digits") << u"1234"_s << 400 << true << false;
    QTest::newRow("seven digits") << u"1234567"_s << 400 << true << true;
    // The largest int value, checking that the widest possible amount still fits when the row has
    // room.
    QTest::newRow("largest number") << u"2147483647"_s << 400 << true << true;
    // At 90 wide the row cannot hold the grown box, so the number must be elided instead.
    QTest::newRow("seven digits, no room") << u"1234567"_s << 90 << false << false;
}

// Closed, the drop-down draws the amount chosen in the number dialog inside its number
// box: it grows for a long number where the row has room, and shortens it with an
// ellipsis where it has none, so that no cut reads as another amount.
void TstKitDialogs::chosenAmountShowsWhole()
{
    QFETCH(QString, typed);
    QFETCH(int, rowWidth);
    QFETCH(bool, whole);
    QFETCH(bool, grows);
    DialogHostWindow window;
    // The layout gives the row its fixed width and the stretch keeps it at its natural height at
    // the top.
    auto *column = new QVBoxLayout(window.page);
    auto *row = new AmountButtonRow({.label = u"Reorder"_s, .onAction = [](int) {}, .initialAmount = 3});
    row->setFixedWidth(rowWidth);
    column->addWidget(row);
    column->addStretch(1);
    QSignalSpy finished(row, &AmountButtonRow::numberDialogFinished);
    choose(*row, 25);
    QTRY_VERIFY(window.open<NumberInputDialog>() != nullptr);
    window.open<NumberInputDialog>()->field()->setText(typed);
    QTest::mouseClick(window.open<NumberInputDialog>()->okButton(), Qt::LeftButton);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(row->amount(), typed.toInt());

    AmountDropDown *dd = row->dropDown();
    // The box never shrinks below what it needs to show the whole number, so a layout with room
    // gives it its full size hint.
    QCOMPARE(dd->minimumSizeHint(), dd->sizeHint());
    if (whole) {
        QTRY_COMPARE(dd->size(), dd->sizeHint());
        // Ordinary amounts keep the width of an entry, and so the rows their layout.
        if (grows)
            QVERIFY2(dd->width() > 82, qPrintable(QString::number(dd->width())));
        else
            QCOMPARE(dd->width(), 82);
    } else {
        // With no room the box ends up narrower than its hint, which is the case that must elide.
        QTRY_VERIFY(dd->width() < dd->sizeHint().width());
    }

    // Records the strings drawn and the rectangles they were drawn in, so the test can check the
    // text and where it lies.
    kestrio::test::TextRecorder device;
    {
        QPainter painter(&device);
        dd->render(&painter);
    }
    // The recorded pieces are joined so that text drawn in several calls is compared as one
    // string.
    const QString drawn = device.texts.join(QString());
    if (whole) {
        QCOMPARE(drawn, typed);
    } else {
        // U+2026 is the ellipsis; what comes before it must be a prefix of the typed number, so a
        // cut such as "1234…" for 1234567 can never read as a different complete amount.
        QVERIFY2(drawn.endsWith(QChar(0x2026)) && typed.startsWith(drawn.chopped(1)), qPrintable(drawn));
    }
    // The number box lies between the frame and the divider before the arrow.
    const double dividerLeft = dd->width() - 1 - 4 - 24 - 2 - 2;
    for (const QRectF &box : std::as_const(device.boxes))
        QVERIFY2(box.left() >= 1 && box.right() <= dividerLeft,
                 qPrintable(u"%1 to %2 in %3"_s.arg(box.left()).arg(box.right()).arg(dd->width())));
}

void TstKitDialogs::actionReportsAmountInState()
{
    QList<int> actions;
    AmountButtonRow row({.label = QStringLiteral("Reorder"),
                         .color = QColor::fromRgba(0xFF028801),
                         .onAction = [&actions](int a) { actions.append(a); },
                         .initialAmount = 2});
    // The amount is chosen before the row is shown, and the action must report this current
    // amount, not the initial 2.
    choose(row, 5);
    row.resize(400, 50);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(row.actionButton()->backgroundColor(), QColor::fromRgba(0xFF028801));
    // The action button's picture is drawn at 20 units.
    QCOMPARE(row.actionButton()->pictureSize(), 20.0);
    QTest::mouseClick(row.actionButton(), Qt::LeftButton);
    // The click calls onAction exactly once, with the chosen 5.
    QCOMPARE(actions, QList<int>{5});
}

void TstKitDialogs::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole number") << QStringLiteral("42") << 42;
    // readNumber gives 0 for any text that is not a whole int, including trailing letters,
    // decimals and overflow.
    QTest::newRow("letters") << QStringLiteral("4x") << 0;
    QTest::newRow("decimal") << QStringLiteral("1.5") << 0;
    // One above the largest int, so it overflows and reads as 0.
    QTest::newRow("overflow") << QStringLiteral("2147483648") << 0;
    // Negative numbers pass through readNumber unchanged; the numberDialog test shows "-3" still
    // leaves the amount alone, so non-positive values are turned away after reading.
    QTest::newRow("negative") << QStringLiteral("-3") << -3;
}

void TstKitDialogs::readNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(NumberInputDialog::readNumber(text), expected);
}

void TstKitDialogs::columns_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("longest");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("minLabel");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("emptyAfterSeven");
    // Rows give the available width, the longest label width, and the expected column count,
    // minimum label width, wrapping and empty cells for seven options, with at most 3 columns.
    QTest::newRow("600 wide, label 100: 4 capped to 3") << 600.0 << 100.0 << 3 << 136.0 << false << 2;
    // A 200 label in 400 width allows only one column, so seven options leave no empty cell.
    QTest::newRow("400 wide, label 200: one column") << 400.0 << 200.0 << 1 << 200.0 << false << 0;
    // Seven options in two columns fill four lines of eight cells, leaving 1 empty.
    QTest::newRow("two columns") << 500.0 << 150.0 << 2 << 150.0 << false << 1;
    // A label wider than the whole width still gets one column, with labels wrapping.
    QTest::newRow("narrower than one column") << 200.0 << 300.0 << 1 << 152.0 << true << 0;
    // Zero width degrades to one wrapping column with a zero minimum label width instead of
    // failing.
    QTest::newRow("no room at all") << 0.0 << 120.0 << 1 << 0.0 << true << 0;
    // With no options the longest label is 0, giving the same three columns as a short label in
    // 600 width.
    QTest::newRow("no options") << 600.0 << 0.0 << 3 << 136.0 << false << 2;
}

void TstKitDialogs::columns()
{
    QFETCH(double, width);
    QFETCH(double, longest);
    QFETCH(int, count);
    QFETCH(double, minLabel);
    QFETCH(bool, wrap);
    QFETCH(int, emptyAfterSeven);
    // The last argument caps the column count at 3.
    const MultiSelectColumns c = MultiSelectColumns::compute(width, longest, 3);
    QCOMPARE(c.count, count);
    QCOMPARE(c.minLabelWidth, minLabel);
    QCOMPARE(c.wrapLabels, wrap);
    // Seven options in three columns take three lines of nine cells, so two cells stay empty.
    QCOMPARE(c.emptyCells(7), emptyAfterSeven);
}

void TstKitDialogs::formCellsAndEmptyCells()
{
    QList<SelectionOption> options;
    for (int i = 1; i <= 7; ++i) {
        // Labels run from 100001 to 100007, with values v1 to v7, all unticked.
        options.append({QStringLiteral("10000%1").arg(i), QStringLiteral("v%1").arg(i), false});
    }
    LayoutState state;
    auto *form = new MultiSelectForm(
        options, QStringLiteral("Apply"), [](const QList<SelectionOption> &) {}, QStringLiteral("All"));
    state.setContent(form);
    state.resize(600, 600);
    state.show();
    QVERIFY(QTest::qWaitForWindowExposed(&state));
    // QTRY waits until the layout state has given the form the full 600 width before the column
    // count is read.
    QTRY_COMPARE(form->width(), 600);
    QCOMPARE(form->columns().count, 3);
    QCOMPARE(form->emptyCellCount(), 2);
    // Three cells a line; the last line holds one option, as wide as those above.
    const QList<SelectionWidget *> cells = form->optionWidgets();
    // The first three cells share a line; QTRY waits for the layout to place them.
    QTRY_COMPARE(cells.at(1)->y(), cells.at(0)->y());
    QCOMPARE(cells.at(2)->y(), cells.at(0)->y());
    QVERIFY(cells.at(3)->y() > cells.at(0)->y());
    QVERIFY(cells.at(6)->y() > cells.at(3)->y());
    // The lone cell on the last line keeps the width of a full column instead of stretching across
    // the empty cells.
    QCOMPARE(cells.at(6)->width(), cells.at(0)->width());
    QCOMPARE(cells.at(0)->x(), 0);

    // Narrower than one column: still one cell a line, labels wrapping within the width.
    LayoutState narrowState;
    auto *narrow = new MultiSelectForm(
        options, QStringLiteral("Apply"), [](const QList<SelectionOption> &) {}, QStringLiteral("All"));
    // Only 100 wide, narrower than a single column of these labels.
    narrowState.resize(100, 600);
    narrowState.setContent(narrow);
    narrowState.show();
    QVERIFY(QTest::qWaitForWindowExposed(&narrowState));
    QTRY_COMPARE(narrow->width(), 100);
    QCOMPARE(narrow->columns().count, 1);
    QVERIFY(narrow->columns().wrapLabels);
    // One column leaves no empty cells whatever the option count.
    QCOMPARE(narrow->emptyCellCount(), 0);
    const QList<SelectionWidget *> narrowCells = narrow->optionWidgets();
    QTRY_VERIFY(narrowCells.at(1)->y() > narrowCells.at(0)->y());
    QVERIFY(narrowCells.at(0)->width() <= 100);
    // A number too wide for the cell is made smaller or elided, never broken over two lines.
    const QStringList lines = narrowCells.at(0)->laidOutLabel().shownLines();
    // The label text is joined with bars in the failure message so that any second line is
    // visible.
    QVERIFY2(lines.size() == 1, qPrintable(lines.join(u'|')));
}

void TstKitDialogs::toggleAll()
{
    const QList<SelectionOption> options{{QStringLiteral("A"), QStringLiteral("a"), true},
                                         {QStringLiteral("B"), QStringLiteral("b"), true}};
    // No apply handler is passed; this test only toggles ticks.
    MultiSelectForm form(options, QStringLiteral("Apply"), {}, QStringLiteral("All"));
    form.resize(600, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Both options start ticked, so the toggle-all row starts ticked too.
    QVERIFY(form.toggleAll()->isSelected());
    // Unticking one option unticks the toggle-all row.
    QTest::mouseClick(form.optionWidgets().at(1), Qt::LeftButton);
    QVERIFY(!form.optionWidgets().at(1)->isSelected());
    QVERIFY(!form.toggleAll()->isSelected());
    // Ticking the toggle-all row ticks every option; unticking it unticks them.
    QTest::mouseClick(form.toggleAll(), Qt::LeftButton);
    QVERIFY(form.optionWidgets().at(0)->isSelected());
    QVERIFY(form.optionWidgets().at(1)->isSelected());
    QVERIFY(form.toggleAll()->isSelected());
    QTest::mouseClick(form.toggleAll(), Qt::LeftButton);
    // Unticking the toggle-all row clears every option, leaving no selection.
    QVERIFY(form.selectedOptions().isEmpty());
    QVERIFY(!form.toggleAll()->isSelected());
}

void TstKitDialogs::applyPassesSelectedInOrder()
{
    const QList<SelectionOption> options{{QStringLiteral("A"), QStringLiteral("a"), false},
                                         {QStringLiteral("B"), QStringLiteral("b"), false},
                                         {QStringLiteral("C"), QStringLiteral("c"), false}};
    QList<QList<SelectionOption>> applied;
    MultiSelectForm form(
        options, QStringLiteral("Apply"), [&applied](const QList<SelectionOption> &s) { applied.append(s); },
        QStringLiteral("All"));
    form.resize(600, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Applying with nothing ticked still calls the handler, with an empty list.
    QTest::mouseClick(form.applyButton(), Qt::LeftButton);
    QTest::mouseClick(form.optionWidgets().at(2), Qt::LeftButton);
    QTest::mouseClick(form.optionWidgets().at(0), Qt::LeftButton);
    // C is ticked before A, yet the handler gets them in the order of the options.
    QTest::mouseClick(form.applyButton(), Qt::LeftButton);
    QCOMPARE(applied.size(), 2);
    QVERIFY(applied.at(0).isEmpty());
    const QList<SelectionOption> expected{{QStringLiteral("A"), QStringLiteral("a"), true},
                                          {QStringLiteral("C"), QStringLiteral("c"), true}};
    // Each passed option carries selected set to true.
    QCOMPARE(applied.at(1), expected);
}

void TstKitDialogs::shipToOrderAndClose()
{
    DialogHostWindow window;
    QList<QStringList> applied;
    auto *dialog = new ShipByPartyFilterDialog(
        [&applied](QStringList numbers) -> QCoro::Task<> {
            applied.append(numbers);
            co_return;
        },
        {QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("200")},
        QStringList{QStringLiteral("200")}, S::stock_management_ship_to_party_filter_dialog_header(),
        S::stock_management_ship_to_party_filter_dialog_button());
    QSignalSpy done(dialog, &ShipByPartyFilterDialog::applyFinished);
    QSignalSpy closed(&window.host, &DialogHost::dialogClosed);
    // The dialog is opened from the host's page, so it appears in that host's overlay.
    auto result = DefaultDialog::show(window.page, dialog);
    QTRY_VERIFY(window.open<MultiSelectForm>() != nullptr);
    MultiSelectForm *form = dialog->form();
    QCOMPARE(form->optionWidgets().at(0)->label(), QStringLiteral("300"));
    QVERIFY(form->optionWidgets().at(2)->isSelected());
    QVERIFY(!form->optionWidgets().at(0)->isSelected());
    // Tick 100, then 300: apply passes them in the offered order.
    QTest::mouseClick(form->optionWidgets().at(1), Qt::LeftButton);
    QTest::mouseClick(form->optionWidgets().at(0), Qt::LeftButton);
    QTest::mouseClick(form->applyButton(), Qt::LeftButton);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(applied.size(), 1);
    // After ticking 100 and 300 all three are ticked, and they are passed in the offered order,
    // not the click order.
    QCOMPARE(applied.first(),
             (QStringList{QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("200")}));
    // A finished apply closes the dialog, and the host reports the close once.
    QTRY_COMPARE(closed.count(), 1);
    QTRY_COMPARE(window.host.dialogCount(), 0);
}

void TstKitDialogs::shipToWithoutSelection()
{
    const QList<SelectionOption> options =
        ShipByPartyFilterDialog::optionsFor({QStringLiteral("1"), QStringLiteral("2")}, std::nullopt);
    QCOMPARE(options.size(), 2);
    QVERIFY(!options.at(0).selected);
    QVERIFY(!options.at(1).selected);
    QCOMPARE(options.at(1).value, QStringLiteral("2"));
}

void TstKitDialogs::shipToClosedWhileApplying()
{
    DialogHostWindow window;
    // Not QTimer::timeout: awaiting a private signal binds a null reference.
    Gate gate;
    int started = 0;
    int finished = 0;
    auto *dialog = new ShipByPartyFilterDialog(
        [&](QStringList) -> QCoro::Task<> {
            ++started;
            // The handler suspends here until the test emits the gate's signal.
            co_await qCoro(&gate, &Gate::opened);
            ++finished;
        },
        {QStringLiteral("1")}, std::nullopt, QStringLiteral("Filter"), QStringLiteral("Apply"));
    // The QPointer turns null when the dialog is destroyed, which lets the test see the close.
    QPointer<ShipByPartyFilterDialog> guard(dialog);
    auto result = DefaultDialog::show(window.page, dialog);
    QTRY_VERIFY(window.open<MultiSelectForm>() != nullptr);
    QTest::mouseClick(dialog->form()->applyButton(), Qt::LeftButton);
    // The handler runs up to its first suspension during the click, so started is already 1.
    QCOMPARE(started, 1);
    // The dialog stays open while the page's handler runs; then it is closed from outside.
    QCOMPARE(window.host.dialogCount(), 1);
    window.overlay()->dismiss();
    // Dismissing the overlay destroys the dialog while its apply handler is still suspended.
    QTRY_VERIFY(guard.isNull());
    Q_EMIT gate.opened();
    // Once resumed, the handler runs to its end even though its dialog is gone.
    QTRY_COMPARE(finished, 1);
    // The finished handler does not reopen or count a dialog.
    QCOMPARE(window.host.dialogCount(), 0);
}

void TstKitDialogs::shipToRendering()
{
    // 700 high instead of the default 800; the width of 1000 gives the wide layout.
    DialogHostWindow window(QSize(1000, 700));
    auto *dialog = new ShipByPartyFilterDialog([](QStringList) -> QCoro::Task<> { co_return; },
                                               {QStringLiteral("100001"), QStringLiteral("100002"),
                                                QStringLiteral("100003"), QStringLiteral("100004")},
                                               QStringList{QStringLiteral("100002")},
                                               QStringLiteral("Filter Stocks"), QStringLiteral("Apply"));
    auto result = DefaultDialog::show(window.page, dialog);
    QTRY_VERIFY(window.open<MultiSelectForm>() != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    // Wide layout: at most 600 wide, centred, corner radius 32.
    QTRY_COMPARE(dialog->width(), 600);
    // Centred in the 1000-wide window: (1000 - 600) / 2 = 200.
    QCOMPARE(dialog->x(), (1000 - 600) / 2);
    QCOMPARE(dialog->frame()->radius(), 32.0);
    // The host is grabbed as an image so colours can be read at points relative to the dialog.
    const QImage image = window.host.grab().toImage();
    const QPoint topLeft = dialog->mapTo(&window.host, QPoint(0, 0));
    // Dimmed barrier beside the dialog, white panel inside, the rounded corner dimmed.
    const QColor barrier = image.pixelColor(topLeft.x() - 20, topLeft.y() + 40);
    QVERIFY(barrier.lightness() < 200);
    QCOMPARE(image.pixelColor(topLeft.x() + 40, topLeft.y() + 10), QColor(Qt::white));
    // The dialog's very corner pixel shows the barrier, since the 32 radius rounds that corner
    // away.
    QCOMPARE(image.pixelColor(topLeft.x() + 1, topLeft.y() + 1), barrier);
    // The ticked number shows the secondary colour in its check box.
    SelectionWidget *ticked = dialog->form()->optionWidgets().at(1);
    // A point inside that option's check box, in host coordinates, so it can be read from the
    // grabbed image.
    const QPoint box = ticked->mapTo(&window.host, QPoint(8 + 16 + 6, ticked->height() / 2 + 6));
    QCOMPARE(image.pixelColor(box), QColor::fromRgba(0xFFE3312A));
    // Three columns fit; the apply button is centred and at least 300 wide.
    QCOMPARE(dialog->form()->columns().count, 3);
    DefaultButton *apply = dialog->form()->applyButton();
    QVERIFY(apply->width() >= 300);
    const int applyCentre = apply->mapTo(dialog->form(), apply->rect().center()).x();
    // Centred within one pixel, allowing for integer rounding of the centre.
    QVERIFY(qAbs(applyCentre - dialog->form()->width() / 2) <= 1);

    // The close picture closes the dialog without applying.
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(window.host.dialogCount(), 0);
}

void TstKitDialogs::narrowDialog()
{
    // Small layout: the dialog takes the window's width less 16 on each side, corners of 16,
    // and the apply button fills the width.
    DialogHostWindow window(QSize(500, 700));
    auto *dialog = new MultiSelectDialog(
        {{QStringLiteral("1"), QStringLiteral("1"), false}}, QStringLiteral("Filter"),
        [](const QList<SelectionOption> &) {}, QStringLiteral("Apply"));
    auto result = DefaultDialog::show(window.page, dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The 500-wide window gives the small layout: 500 - 2 × 16 = 468 wide.
    QTRY_COMPARE(dialog->width(), 500 - 2 * 16);
    QCOMPARE(dialog->x(), 16);
    QCOMPARE(dialog->frame()->radius(), 16.0);
    QTRY_COMPARE(dialog->form()->applyButton()->width(), dialog->form()->width());
    // Escape closes it without a result.
    QTest::keyClick(window.overlay(), Qt::Key_Escape);
    QTRY_COMPARE(window.host.dialogCount(), 0);
}

namespace {

// Where the window delivers a key: to the focus widget, or to the window when none has it.
QWidget *keyTarget(QWidget &window)
{
    // Null when no widget has focus, for example after the focused one was deleted.
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : &window;
}

} // namespace

// A shown dialog takes the form and place of the current width, also after a resize.
void TstKitDialogs::dialogFollowsTheWindowWidth()
{
    // As in the application: the host fills a window that is resized.
    QWidget frame;
    // Zero margins let the host fill the whole window, so the window width is the host's width.
    auto *frameLayout = new QVBoxLayout(&frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *host = new DialogHost;
    auto *page = new QWidget;
    host->setContent(page);
    frameLayout->addWidget(host);
    frame.resize(480, 800);
    frame.show();
    // The settings page: two forms, the narrow one much taller.
    ProviderContainer container;
    auto *dialog = new DefaultDialog(
        u"Settings"_s, new SettingsPage(container, {u"anna@example.com"_s, u"Anna"_s, u"4711"_s, false}, {}));
    auto result = DefaultDialog::show(page, dialog);
    QTRY_VERIFY(dialog->isVisible());
    // Computes the expected geometry the way the host is meant to place a dialog: 16 margins at
    // the sides, 32 above and below, and the 800 height fixed by the window.
    const auto placedFor = [&](int width) {
        const int room = width - 2 * 16;
        // Below 600 the dialog takes the whole room; at 480 that is 480 - 32 = 448 wide at x = 16.
        const int w = std::min(room, width >= 600 ? DefaultDialog::kMaxWidth : room);
        // The height follows the content's height for that width, capped at 800 - 64 = 736, and
        // the dialog is centred vertically in that space.
        const int h = std::min(dialog->heightForWidth(w), 800 - 2 * 32);
        // At 1280 the room is 1248 and the width kMaxWidth, centred at x = 16 + (1248 - kMaxWidth)
        // / 2.
        return QRect(16 + (room - w) / 2, 32 + (800 - 2 * 32 - h) / 2, w, h);
    };
    QTRY_COMPARE(dialog->geometry(), placedFor(480));
    QCOMPARE(dialog->frame()->radius(), 16.0);

    frame.resize(1280, 800);
    // The wide layout also switches the corner radius to 32.
    QTRY_COMPARE(dialog->geometry(), placedFor(1280));
    QCOMPARE(dialog->frame()->radius(), 32.0);

    // Going back to narrow must restore the narrow geometry and radius, not keep the wide ones.
    frame.resize(480, 800);
    QTRY_COMPARE(dialog->geometry(), placedFor(480));
    QCOMPARE(dialog->frame()->radius(), 16.0);
}

void TstKitDialogs::backRequestReachesTopmostDialog_data()
{
    // Rows name how focus gets lost, then the back key and its modifiers; the key is stored as an
    // int and cast back to Qt::Key when sent.
    QTest::addColumn<QString>("focusLoss");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("focused control rebuilt, Escape")
        << u"rebuilt"_s << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    // Alt+Left is one of the back gestures and must act like Escape.
    QTest::newRow("focused control rebuilt, Alt+Left")
        << u"rebuilt"_s << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier);
    // Focus is lost when the page rebuilds itself after the window crosses into another layout
    // class.
    QTest::newRow("after a resize") << u"resize"_s << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    // Focus is lost in a nested dialog whose opener is deleted before the inner dialog is closed.
    QTest::newRow("nested dialog closed") << u"nested"_s << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
}

// Escape (and the other back gestures) close the topmost dialog wherever the focus went,
// and only that one.
void TstKitDialogs::backRequestReachesTopmostDialog()
{
    QFETCH(QString, focusLoss);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    DialogHostWindow window(QSize(480, 800));
    // The window must be active for focus to work and for key clicks to be delivered.
    QVERIFY(QTest::qWaitForWindowActive(&window.host));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *button = new QPushButton(u"Edit"_s);
    column->addWidget(button);
    auto *dialog = new DefaultDialog(u"Settings"_s, content);
    auto result = DefaultDialog::show(window.page, dialog);
    QTRY_VERIFY(button->isVisible());
    button->setFocus(Qt::MouseFocusReason);
    // Focus is set through the event loop, so QTRY waits until the button really has it.
    QTRY_COMPARE(QApplication::focusWidget(), button);

    if (focusLoss == u"rebuilt"_s) {
        // Deleting the focused button leaves focus on no widget or on some other one; the back key
        // must still reach the dialog.
        delete button;
    } else if (focusLoss == u"resize"_s) {
        // The page rebuilds itself for the new layout class.
        QObject::connect(dialog->layoutState(), &LayoutState::variantChanged, button, &QObject::deleteLater);
        window.host.resize(1280, 800);
        QTRY_VERIFY(QApplication::focusWidget() != button);
    } else {
        auto *inner = new DefaultDialog(u"Edit Filters"_s, new QLabel(u"ship-to parties"_s));
        // The inner dialog is opened from the button, so it stacks above the outer dialog in the
        // same host.
        auto innerResult = DefaultDialog::show(button, inner);
        QTRY_COMPARE(window.host.dialogCount(), 2);
        // Applying rebuilt the page below while the inner dialog was open.
        delete button;
        // Closing the inner dialog by its close picture leaves only the outer one.
        QTest::mouseClick(inner->closeButton(), Qt::LeftButton);
        QTRY_COMPARE(window.host.dialogCount(), 1);
    }

    // The key goes wherever the window would send it, and must close exactly the one remaining
    // dialog.
    QTest::keyClick(keyTarget(window.host), Qt::Key(key), modifiers);
    QTRY_COMPARE(window.host.dialogCount(), 0);
    // With no dialog left the key does nothing more.
    QTest::keyClick(keyTarget(window.host), Qt::Key(key), modifiers);
    QCOMPARE(window.host.dialogCount(), 0);
}

KESTRIO_TEST_MAIN(TstKitDialogs)
#include "tst_kit_dialogs.moc"
