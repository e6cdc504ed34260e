/*
 * Exercises the cart's widgets one at a time. Each is built alone, in a plain window or inside a
 * DialogHost: the empties drop-down and its "more" number dialog, the comment row, the address
 * display and drop-down, the outcome dialog, the date picker, the side and entry cards, and the
 * amount drop-down's accessible text. State is read through public getters, object names and
 * findChild. Where the look matters, widgets are rendered into a TextRecorder or grabbed as
 * pixels. The program theme is applied and animations switched off once, before every test.
 */
#include "cart/widgets/cart_address_display.h"
#include "cart/widgets/cart_address_drop_down.h"
#include "cart/widgets/cart_address_item_delegate.h"
#include "cart/widgets/cart_card_column.h"
#include "cart/widgets/cart_comment_row.h"
#include "cart/widgets/cart_date_picker.h"
#include "cart/widgets/cart_entry_card.h"
#include "cart/widgets/cart_outcome_dialog.h"
#include "cart/widgets/cart_side_card.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "l10n/s.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/text_recorder.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/number_input_dialog.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

using namespace kestrio;

// The empties drop-down, the comment row of special gases and the address text.
class TestCartWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests. The theme is applied first so the fonts and colours compared
    // below are the program's, and test paths keep stored settings away from the user's.
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }
    void items();
    void texts_data();
    void texts();
    void choosingAnItem();
    void moreAsksForANumber_data();
    void moreAsksForANumber();
    void moreTakesTheTypedNumber();
    void longCountKeepsTheSideColumnNarrow();
    void outcomeDialogAnswersReturn_data();
    void outcomeDialogAnswersReturn();
    void outcomeDialogButtons_data();
    void outcomeDialogButtons();
    void commentCommitsOnDoneAndFocusLoss();
    void addressText();
    void addressDropDownDrawsBoldShipTo();
    void addressFitsTheSizeItAsksFor_data();
    void addressFitsTheSizeItAsksFor();
    void datePickerSpeaksTheAppLanguageAndGreysDaysOutOfRange();
    void datePickerWritesInTheTextsLetters_data();
    void datePickerWritesInTheTextsLetters();
    void datePickerDrawsPickableDaysAsPickable();
    void cardsPadTheirContent();
    void wheelLeavesClosedDropDownsAlone();
    void lineAmountIsReadOut_data();
    void lineAmountIsReadOut();
    void addressListIsAsWideAsItsDropDown();
};

// generateItems(true, 25) gives 28 entries: the empty choice, 0 through 25, and 26, one past the
// top, which listText shows as "more" (1 + 26 + 1 = 28). Without the empty choice, 27 entries
// remain, starting at 0.
void TestCartWidgets::items()
{
    const auto withNull = EmptiesAmountDropDown::generateItems(true, 25);
    QCOMPARE(withNull.size(), 28);
    QCOMPARE(withNull.first(), std::nullopt);
    QCOMPARE(withNull.at(1), std::optional<int>(0));
    QCOMPARE(withNull.last(), std::optional<int>(26));
    const auto cylinders = EmptiesAmountDropDown::generateItems(false, 25);
    QCOMPARE(cylinders.size(), 27);
    QCOMPARE(cylinders.first(), std::optional<int>(0));

    // Built without the empty choice and with no amount, the drop-down holds the 27 cylinder
    // entries and no index matches.
    EmptiesAmountDropDown drop(std::nullopt, false, {});
    QCOMPARE(drop.count(), 27);
    // No "-" offered and no amount: nothing is chosen.
    QCOMPARE(drop.currentIndex(), -1);
}

// item is an entry's value and current is the amount held. The entry one past the maximum of 25
// reads "more". It adds the held amount on a second line only when that amount is above 25 and so
// has no entry of its own: with 25 it stays plain, with 40 it reads more\n(40).
void TestCartWidgets::texts_data()
{
    QTest::addColumn<std::optional<int>>("item");
    QTest::addColumn<std::optional<int>>("current");
    QTest::addColumn<QString>("listText");
    QTest::newRow("none") << std::optional<int>() << std::optional<int>() << QStringLiteral("-");
    QTest::newRow("zero") << std::optional<int>(0) << std::optional<int>(3) << QStringLiteral("0");
    QTest::newRow("25") << std::optional<int>(25) << std::optional<int>() << QStringLiteral("25");
    QTest::newRow("more without amount")
        << std::optional<int>(26) << std::optional<int>() << QStringLiteral("more");
    QTest::newRow("more within the list")
        << std::optional<int>(26) << std::optional<int>(25) << QStringLiteral("more");
    QTest::newRow("more beyond the list")
        << std::optional<int>(26) << std::optional<int>(40) << QStringLiteral("more\n(40)");
}

void TestCartWidgets::texts()
{
    QFETCH(std::optional<int>, item);
    QFETCH(std::optional<int>, current);
    QFETCH(QString, listText);
    QCOMPARE(EmptiesAmountDropDown::listText(item, current, 25), listText);
}

// Emitting activated acts as a user's pick. Index 0 is the empty choice, reported as nullopt, and
// index 1 is zero.
void TestCartWidgets::choosingAnItem()
{
    QList<std::optional<int>> reported;
    EmptiesAmountDropDown drop(4, true, [&](std::optional<int> v) { reported.append(v); });
    QCOMPARE(EmptiesAmountDropDown::closedText(drop.amount(), true), QStringLiteral("4"));
    QCOMPARE(drop.itemText(drop.currentIndex()), QStringLiteral("4"));
    Q_EMIT drop.activated(0);
    QCOMPARE(reported, (QList<std::optional<int>>{std::nullopt}));
    QCOMPARE(EmptiesAmountDropDown::closedText(drop.amount(), true), QStringLiteral("-"));
    Q_EMIT drop.activated(1);
    QCOMPARE(reported.last(), std::optional<int>(0));
    // The cart emptied the value after a sending.
    drop.setOwnerAmount(std::nullopt);
    // Setting the amount from the owner moves the selection to the empty entry but does not call
    // the callback; reported still holds only the two picks.
    QCOMPARE(drop.amount(), std::nullopt);
    QCOMPARE(drop.currentIndex(), 0);
    QCOMPARE(reported.size(), 2);
}

// Each row opens the number dialog from "more", types into its field and closes it. Whitespace
// around the number is trimmed, and a value as high as 1234567 is taken. Text, zero and negatives
// leave the amount as it was, and cancel changes nothing. An amount of 25 or less, such as 7,
// selects its own entry, so "more" shows no number. An amount above the list, such as 40, stays on
// the "more" line.
void TestCartWidgets::moreAsksForANumber_data()
{
    QTest::addColumn<std::optional<int>>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<std::optional<int>>("amount");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("moreText");
    QTest::newRow("40") << std::optional<int>() << QStringLiteral(" 40 ") << false << std::optional<int>(40)
                        << QStringLiteral("40") << QStringLiteral("more\n(40)");
    QTest::newRow("no upper bound") << std::optional<int>(2) << QStringLiteral("1234567") << false
                                    << std::optional<int>(1234567) << QStringLiteral("1234567")
                                    << QStringLiteral("more\n(1234567)");
    QTest::newRow("7 becomes its own item")
        << std::optional<int>(2) << QStringLiteral("7") << false << std::optional<int>(7)
        << QStringLiteral("7") << QStringLiteral("more");
    QTest::newRow("not a number") << std::optional<int>(2) << QStringLiteral("ten") << false
                                  << std::optional<int>(2) << QStringLiteral("2") << QStringLiteral("more");
    QTest::newRow("zero") << std::optional<int>(2) << QStringLiteral("0") << false << std::optional<int>(2)
                          << QStringLiteral("2") << QStringLiteral("more");
    QTest::newRow("negative") << std::optional<int>(30) << QStringLiteral("-5") << false
                              << std::optional<int>(30) << QStringLiteral("30")
                              << QStringLiteral("more\n(30)");
    QTest::newRow("cancel") << std::optional<int>() << QStringLiteral("9") << true << std::optional<int>()
                            << QStringLiteral("-") << QStringLiteral("more");
}

void TestCartWidgets::moreAsksForANumber()
{
    QFETCH(std::optional<int>, start);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(std::optional<int>, amount);
    QFETCH(QString, closed);
    QFETCH(QString, moreText);

    // The number dialog opens as an overlay of this host, which is why it is looked up on
    // topOverlay() below.
    DialogHost host;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    QList<std::optional<int>> reported;
    auto *drop = new EmptiesAmountDropDown(start, true, [&](std::optional<int> v) { reported.append(v); });
    layout->addWidget(drop);
    host.setContent(content);
    host.resize(600, 500);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // numberDialogFinished marks the end of the dialog's round trip; the amount and texts are read
    // only after it.
    QSignalSpy finished(drop, &EmptiesAmountDropDown::numberDialogFinished);
    // The last index is the "more" entry.
    Q_EMIT drop->activated(drop->count() - 1);
    QTRY_COMPARE(host.dialogCount(), 1);
    auto *dialog = host.topOverlay()->findChild<NumberInputDialog *>();
    QVERIFY(dialog);
    // The field starts with the amount, empty without one.
    QCOMPARE(dialog->field()->text(), start ? QString::number(*start) : QString());
    dialog->field()->setText(typed);
    (cancel ? dialog->cancelButton() : dialog->okButton())->click();
    QTRY_COMPARE(finished.count(), 1);

    QCOMPARE(drop->amount(), amount);
    QCOMPARE(EmptiesAmountDropDown::closedText(drop->amount(), true), closed);
    QCOMPARE(drop->itemText(drop->count() - 1), moreText);
    // The callback fires once with the new amount only when the amount changed. A refused or
    // cancelled entry reports nothing.
    QCOMPARE(reported, amount != start ? QList<std::optional<int>>{amount} : QList<std::optional<int>>{});

    // Closed, it draws the whole count between its frame and the divider before the arrow.
    QTRY_COMPARE(drop->size(), drop->sizeHint());
    // TextRecorder collects each string drawn and its box. The joined strings must equal the
    // closed text, and every box must lie between x = 1 and dividerLeft.
    kestrio::test::TextRecorder device;
    {
        QPainter painter(&device);
        drop->render(&painter);
    }
    QCOMPARE(device.texts.join(QString()), closed);
    // The right limit is the width less 30 pixels: a 120-wide drop-down allows text up to x = 90.
    const double dividerLeft = drop->width() - 24 - 4 - 2;
    for (const QRectF &box : std::as_const(device.boxes))
        QVERIFY2(
            box.left() >= 1 && box.right() <= dividerLeft,
            qPrintable(QStringLiteral("%1 to %2 in %3").arg(box.left()).arg(box.right()).arg(drop->width())));
}

// The number is typed right after "more" without a click into the dialog's field.
void TestCartWidgets::moreTakesTheTypedNumber()
{
    // Waits for the window to be active, not only exposed, because the keys below are sent to the
    // window and reach only the focused field.
    DialogHost host;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    QList<std::optional<int>> reported;
    auto *drop = new EmptiesAmountDropDown(3, true, [&](std::optional<int> v) { reported.append(v); });
    layout->addWidget(drop);
    host.setContent(content);
    host.resize(600, 500);
    host.show();
    // Active, not only exposed, because the digits and Return below are sent to the window rather
    // than to the field.
    QVERIFY(QTest::qWaitForWindowActive(&host));

    QSignalSpy finished(drop, &EmptiesAmountDropDown::numberDialogFinished);
    Q_EMIT drop->activated(drop->count() - 1);
    QTRY_COMPARE(host.dialogCount(), 1);
    auto *dialog = host.topOverlay()->findChild<NumberInputDialog *>();
    // The field must take the focus by itself when the dialog opens; the test never sets it.
    QTRY_COMPARE(QApplication::focusWidget(), dialog->field());
    // The amount shown is selected: what is typed replaces it.
    for (const char key : {'1', '2'})
        QTest::keyClick(host.windowHandle(), key);
    // Return accepts the dialog. The start amount 3 was selected and replaced, so the result is
    // 12, not 312.
    QTest::keyClick(host.windowHandle(), Qt::Key_Return);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(drop->amount(), std::optional<int>(12));
    QCOMPARE(reported, QList<std::optional<int>>{12});
}

// The empties rows sit in the narrow side column beside labels that may hold a long
// word: a long count does not widen a row, and where it does not fit it is shortened
// with an ellipsis rather than cut into another number.
void TestCartWidgets::longCountKeepsTheSideColumnNarrow()
{
    // One row like the side column's: a stretching label with a long French phrase beside an
    // empties drop-down of the given count, with no margins.
    const auto makeLine = [](QWidget *parent, int count) {
        auto *line = new QWidget(parent);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        const QFont font = currentTheme().textTheme.bodyLarge.font();
        h->addWidget(CartSideCard::plainLabel(QStringLiteral("Bouteilles individuelles"), font, Qt::black),
                     1);
        h->addWidget(new EmptiesAmountDropDown(count, false, {}));
        return line;
    };
    QWidget column;
    QWidget *ordinary = makeLine(&column, 3);
    // 2147483647 is the largest int. Its row must ask for no more minimum width than the row
    // holding 3.
    QWidget *line = makeLine(&column, 2147483647);
    QCOMPARE(line->minimumSizeHint().width(), ordinary->minimumSizeHint().width());

    // At 194 wide the count may not fit. The check accepts either the whole number or a leading
    // part of it followed by U+2026, never other digits.
    line->setGeometry(0, 0, 194, 60);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    auto *drop = line->findChild<EmptiesAmountDropDown *>();
    // The drop-down must end inside the row, not be pushed past its right edge.
    QVERIFY(drop->geometry().right() < line->width());
    kestrio::test::TextRecorder device;
    {
        QPainter painter(&device);
        drop->render(&painter);
    }
    const QString drawn = device.texts.join(QString());
    QVERIFY2(
        drawn == QStringLiteral("2147483647")
            || (drawn.endsWith(QChar(0x2026)) && QStringLiteral("2147483647").startsWith(drawn.chopped(1))),
        qPrintable(drawn));
    const double dividerLeft = drop->width() - 24 - 4 - 2;
    for (const QRectF &box : std::as_const(device.boxes))
        QVERIFY2(
            box.left() >= 1 && box.right() <= dividerLeft,
            qPrintable(QStringLiteral("%1 to %2 in %3").arg(box.left()).arg(box.right()).arg(drop->width())));
}

void TestCartWidgets::outcomeDialogAnswersReturn_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("focused");
    QTest::newRow("success: OK") << true << QStringLiteral("cartOutcomeOk");
    QTest::newRow("failure: RETRY") << false << QStringLiteral("cartOutcomeRetry");
}

// Closed only by its buttons, the dialog after a sending must answer the keyboard at once.
void TestCartWidgets::outcomeDialogAnswersReturn()
{
    // The overlay is opened with barrierDismissible false, so only a button closes it. Return must
    // reach the button that already has the focus: OK on success, RETRY on failure.
    QFETCH(bool, success);
    QFETCH(QString, focused);
    DialogHost host;
    host.setContent(new QWidget);
    host.resize(800, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));

    CartOutcomeDialog *dialog = success ? CartOutcomeDialog::success(CartType::labLine)
                                        : CartOutcomeDialog::failure({false, QStringLiteral("down")});
    ModalOverlay *overlay =
        host.openDialog(new DialogFrame(dialog, 16), DialogOptions{.barrierDismissible = false});
    QSignalSpy finished(overlay, &ModalOverlay::finished);
    QTRY_COMPARE(QApplication::focusWidget(), dialog->findChild<DefaultButton *>(focused));
    QTest::keyClick(host.windowHandle(), Qt::Key_Return);
    QTRY_COMPARE(finished.count(), 1);
    // finished carries true for both buttons, RETRY included.
    QCOMPARE(finished.first().first(), QVariant(true));
}

// OK and RETRY are filled with the primary colour and carry white text; CANCEL swaps the two.
void TestCartWidgets::outcomeDialogButtons_data()
{
    const QColor primary = QColor::fromRgba(0xFF013C88);
    const QColor white(Qt::white);
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");
    QTest::newRow("success: OK") << true << QStringLiteral("cartOutcomeOk") << primary << white;
    QTest::newRow("failure: RETRY") << false << QStringLiteral("cartOutcomeRetry") << primary << white;
    QTest::newRow("failure: CANCEL") << false << QStringLiteral("cartOutcomeCancel") << white << primary;
}

// Each button spans the dialog: OK and RETRY filled in the primary colour, CANCEL white inside
// with the outlined button's own label colour; every label reads on its fill.
void TestCartWidgets::outcomeDialogButtons()
{
    QFETCH(bool, success);
    QFETCH(QString, name);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    std::unique_ptr<CartOutcomeDialog> dialog(
        success ? CartOutcomeDialog::success(CartType::normal)
                : CartOutcomeDialog::failure({false, QStringLiteral("Address not set")}));
    // Shown as its own top-level window with no host, so its size comes from the dialog alone.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *button = dialog->findChild<DefaultButton *>(name);
    QVERIFY(button);
    // Full width: the dialog's content is 300 wide.
    QCOMPARE(button->width(), 300);
    QCOMPARE(button->backgroundColor(), fill);
    QCOMPARE(button->foregroundColor(), text);

    // The grab is taken without focus, so the pixels show the button in its plain state.
    button->clearFocus();
    const QImage image = button->grab().toImage();
    const int middle = button->height() / 2;
    // On the middle row, 12 pixels in from each side must show the fill. width - 13 is the twelfth
    // pixel in from the last column.
    QCOMPARE(image.pixelColor(12, middle), fill);
    QCOMPARE(image.pixelColor(button->width() - 13, middle), fill);
    // The label: pixels in nearly its colour, which a fill in that colour would swallow.
    const auto apart = [](const QColor &a, const QColor &b) {
        // Sum of the absolute channel differences, from 0 to 765. A pixel below 60 away from the
        // text colour counts as label ink.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // Only the area 12 pixels in from every edge is counted.
    const QRect inside = image.rect().adjusted(12, 12, -12, -12);
    int labelPixels = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (apart(image.pixelColor(x, y), text) < 60)
                ++labelPixels;
        }
    }
    // More than 30 such pixels show that a label is drawn. Fewer than a quarter of the inner area
    // show that the fill itself is not in the label colour, as it would be if fill and text
    // matched.
    QVERIFY2(labelPixels > 30 && labelPixels < inside.width() * inside.height() / 4,
             qPrintable(QString::number(labelPixels)));
}

// The row reports its text on Return and again when the focus moves elsewhere; typing alone
// reports nothing. The second commit holds the whole word "calibrated", so Return left the typed
// text in the field.
void TestCartWidgets::commentCommitsOnDoneAndFocusLoss()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QStringList commits;
    SimpleProduct product;
    product.type = SimpleProductType::labLine;
    product.materialNumber = QStringLiteral("18901234");
    // Starts with no comment; each commit is appended to commits.
    auto *row = new CartCommentRow(product, std::nullopt, [&](const QString &t) { commits.append(t); });
    auto *other = new QLineEdit;
    layout->addWidget(row);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    row->field()->setFocus();
    QTRY_VERIFY(row->field()->hasFocus());
    QTest::keyClicks(row->field(), QStringLiteral("cal"));
    QVERIFY(commits.isEmpty());
    QTest::keyClick(row->field(), Qt::Key_Return);
    QCOMPARE(commits, QStringList{QStringLiteral("cal")});
    QTest::keyClicks(row->field(), QStringLiteral("ibrated"));
    other->setFocus();
    QTRY_COMPARE(commits.size(), 2);
    QCOMPARE(commits.last(), QStringLiteral("calibrated"));
}

void TestCartWidgets::addressText()
{
    const CartAddress bare{.id = 1,
                           .city = QStringLiteral("Linz"),
                           .street = QStringLiteral("Hafenstrasse"),
                           .shipTo = QStringLiteral("4711")};
    // With no house number or post code, the expected body keeps a space on each side of the line
    // break.
    CartAddressDisplay display(bare);
    QCOMPARE(display.findChild<QLabel *>(QStringLiteral("cartAddressTitle"))->text(), QStringLiteral("4711"));
    QVERIFY(display.findChild<QLabel *>(QStringLiteral("cartAddressTitle"))->font().bold());
    QCOMPARE(display.findChild<QLabel *>(QStringLiteral("cartAddressBody"))->text(),
             QStringLiteral("Hafenstrasse \n Linz"));
}

void TestCartWidgets::addressDropDownDrawsBoldShipTo()
{
    const CartAddress bare{.id = 1,
                           .city = QStringLiteral("Linz"),
                           .street = QStringLiteral("Hafenstrasse"),
                           .shipTo = QStringLiteral("4711")};
    const CartAddress full{.id = 2,
                           .city = QStringLiteral("Wels"),
                           .street = QStringLiteral("Ring"),
                           .houseNumber = QStringLiteral("7"),
                           .postCode = QStringLiteral("4600"),
                           .shipTo = QStringLiteral("4712")};
    QList<CartAddress> chosen;
    // bare is passed as the current address, so index 0 is selected; the callback records each
    // later choice.
    CartAddressDropDown drop({bare, full}, bare, [&chosen](const CartAddress &a) { chosen.append(a); });
    QCOMPARE(drop.currentIndex(), 0);

    // Each item: the ship-to in bold, then the street and the city line in the plain font.
    QFont base = drop.font();
    base.setBold(false);
    // lines() turns title and body into three lines: the title in bold, then each body line in the
    // base font, such as "Ring 7" and "4600 Wels" for the full address.
    const auto lines =
        CartAddressItemDelegate::lines(drop.itemData(1, CartAddressItemDelegate::TitleRole).toString(),
                                       drop.itemData(1, CartAddressItemDelegate::BodyRole).toString(), base);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).text, QStringLiteral("4712"));
    QVERIFY(lines.at(0).font.bold());
    QCOMPARE(lines.at(1).text, QStringLiteral("Ring 7"));
    QCOMPARE(lines.at(2).text, QStringLiteral("4600 Wels"));
    QVERIFY(!lines.at(1).font.bold() && !lines.at(2).font.bold());
    // Screen readers get the same three parts joined with commas.
    QCOMPARE(drop.itemData(1, Qt::AccessibleTextRole).toString(), QStringLiteral("4712, Ring 7, 4600 Wels"));
    // Items and the closed drop-down have room for the three lines.
    QStyleOptionViewItem option;
    option.font = base;
    // An item's height must hold three lines of the base font, and so must the closed drop-down
    // below.
    const QSize item = drop.itemDelegate()->sizeHint(option, drop.model()->index(1, 0));
    QVERIFY(item.height() >= 3 * QFontMetrics(base).height());
    QVERIFY(drop.sizeHint().height() >= 3 * QFontMetrics(drop.font()).height());

    // The keyboard chooses as the mouse does.
    QWidget window;
    // drop lives on the stack, so it is placed in a window only to take focus.
    drop.setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    drop.setFocus();
    QTRY_VERIFY(drop.hasFocus());
    // Down on the closed, focused drop-down moves to the next address and passes it to the
    // callback at once.
    QTest::keyClick(&drop, Qt::Key_Down);
    QCOMPARE(chosen, QList<CartAddress>{full});
    // Detached before the scope ends: window is destroyed first and would otherwise delete drop,
    // which is a stack object.
    drop.setParent(nullptr);
}

// Addresses with a long street, long city, long ship-to and letters outside ASCII; a measured
// width that is too small would cut letters off in these.
void TestCartWidgets::addressFitsTheSizeItAsksFor_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::newRow("short") << QStringLiteral("000010002")
                           << QStringLiteral("Customer street 2\n1234 Eastfield");
    QTest::newRow("long street") << QStringLiteral("000010003")
                                 << QStringLiteral("Industriestraße 117a\n4020 Linz");
    QTest::newRow("long city") << QStringLiteral("000010004")
                               << QStringLiteral("Hafen 1\n75001 Saint-Rémy-de-Provence");
    QTest::newRow("long ship-to") << QStringLiteral("0000100051234")
                                  << QStringLiteral("Rue 3\n1000 Bruxelles");
    QTest::newRow("odd letters") << QStringLiteral("000010006")
                                 << QStringLiteral("Wólczańska 128/134\n90-521 Łódź");
}

// The opened list of a wide address is as wide as the address asks for: drawn in that
// width, it shows every letter, as in any wider one.
void TestCartWidgets::addressFitsTheSizeItAsksFor()
{
    QFETCH(QString, title);
    QFETCH(QString, body);
    const QFont base = currentTheme().textTheme.bodyMedium.font();
    // addressSize gives the width and height the address asks for.
    const QSize size = CartAddressItemDelegate::addressSize(title, body, base);
    const auto draw = [&](int width) {
        // Each drawing goes onto white, then is cropped back to the asked size. If anything were
        // elided or wrapped at the asked width, this crop would differ from the one drawn with 100
        // pixels to spare.
        QImage image(width, size.height(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        CartAddressItemDelegate::paintAddress(&painter, QRect(QPoint(), QSize(width, size.height())), title,
                                              body, base, Qt::black);
        painter.end();
        return image.copy(QRect(QPoint(), size));
    };
    QCOMPARE(draw(size.width()), draw(size.width() + 100));
}

void TestCartWidgets::datePickerSpeaksTheAppLanguageAndGreysDaysOutOfRange()
{
    // S::load switches the program's text catalogue. The scope guard restores English even when a
    // check returns early, so later tests see English.
    S::load(QStringLiteral("de_AT"));
    const auto backToEnglish = qScopeGuard([] { S::load(QStringLiteral("en")); });
    const QDate first(2026, 3, 10);
    // The range runs from 10 March 2026 to 365 days later.
    const QDate last = first.addDays(365);
    CartDatePicker picker(first, last, first);
    const QCalendarWidget *calendar = picker.calendar();
    QCOMPARE(calendar->locale().language(), QLocale::German);
    QCOMPARE(calendar->locale().monthName(3), QStringLiteral("März"));

    // The calendar palette's disabled text brush is the foreground expected for refused days. 23
    // February and the days after the last date lie on the first and last pages.
    const QBrush disabled = calendar->palette().brush(QPalette::Disabled, QPalette::Text);
    // The days of the first and the last page that lie outside the range look disabled ...
    for (const QDate day : {first.addDays(-1), QDate(2026, 2, 23), last.addDays(1), last.addDays(20)})
        QCOMPARE(calendar->dateTextFormat(day).foreground(), disabled);
    // ... the days inside it do not.
    for (const QDate day : {first, first.addDays(1), last})
        QVERIFY(calendar->dateTextFormat(day).foreground() != disabled);
}

// Serbian is written in Latin or Cyrillic letters. The calendar's locale follows the catalogue
// loaded, so December's name must come out in that script.
void TestCartWidgets::datePickerWritesInTheTextsLetters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("december");
    QTest::newRow("Serbian, Latin catalogue")
        << QStringLiteral("sr_RS") << int(QLocale::LatinScript) << QStringLiteral("decembar");
    QTest::newRow("Serbian, Cyrillic catalogue")
        << QStringLiteral("sr_Cyrl") << int(QLocale::CyrillicScript) << QStringLiteral("децембар");
}

// Month and weekday names in the letters of the page around them.
void TestCartWidgets::datePickerWritesInTheTextsLetters()
{
    QFETCH(QString, locale);
    QFETCH(int, script);
    QFETCH(QString, december);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(QStringLiteral("en")); });
    const QDate first(2026, 12, 1);
    CartDatePicker picker(first, first.addDays(365), first);
    const QLocale shown = picker.calendar()->locale();
    QCOMPARE(shown.language(), QLocale::Serbian);
    QCOMPARE(int(shown.script()), script);
    QCOMPARE(shown.standaloneMonthName(12), december);
}

namespace {

// The colour a day's number is drawn in on the calendar's page: the darkest pixel of its cell.
QColor inkOf(const QCalendarWidget *calendar, QDate day)
{
    // Finds the day's cell in the calendar's inner table and returns its darkest pixel, or an
    // invalid colour when the day is not on the page shown.
    const auto *view = calendar->findChild<QTableView *>();
    const QAbstractItemModel *model = view->model();
    // The first row holds the weekdays' names; the days follow one after the other.
    const int firstNumber = model->index(1, 0).data().toInt();
    const QDate shown(calendar->yearShown(), calendar->monthShown(), 1);
    const QDate start = firstNumber == 1 ? shown : shown.addMonths(-1).addDays(firstNumber - 1);
    // Days counted from the page's first cell, 7 per row. From 23 February, 1 April is offset 37,
    // giving row 1 + 5 = 6 and column 2.
    const auto offset = static_cast<int>(start.daysTo(day));
    const QModelIndex cell = model->index(1 + offset / 7, offset % 7);
    // The number in the cell must match the day; otherwise the page was read wrongly and an
    // invalid colour is returned.
    if (!cell.isValid() || cell.data().toInt() != day.day())
        return {};
    const QImage image = view->viewport()->grab(view->visualRect(cell)).toImage();
    // Starts from white and keeps the pixel with the lowest lightness.
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = image.pixelColor(x, y);
    return darkest;
}

} // namespace

// The days of the neighbouring months that the range allows look like the other days
// that may be picked, not like the days it refuses.
void TestCartWidgets::datePickerDrawsPickableDaysAsPickable()
{
    // Its page ends with the first days of April, inside the range.
    const QDate first(2026, 3, 10);
    CartDatePicker picker(first, first.addDays(365), first);
    picker.resize(500, 420);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const QCalendarWidget *calendar = picker.calendar();
    QCOMPARE(calendar->monthShown(), 3);
    // Wednesdays, away from the weekend's colour and the chosen day.
    const QColor pickable = inkOf(calendar, QDate(2026, 3, 11));
    const QColor refused = inkOf(calendar, QDate(2026, 3, 4));
    const QColor nextMonth = inkOf(calendar, QDate(2026, 4, 1));
    const QColor lastMonth = inkOf(calendar, QDate(2026, 2, 25));
    QVERIFY(pickable.isValid() && refused.isValid() && nextMonth.isValid() && lastMonth.isValid());
    // Refused and earlier days must be more than 60 lighter than a pickable day, while the April
    // day must stay within 30 of it.
    for (const QColor &grey : {refused, lastMonth})
        QVERIFY2(grey.lightness() - pickable.lightness() > 60,
                 qPrintable(QStringLiteral("%1 %2").arg(grey.name(), pickable.name())));
    QVERIFY2(std::abs(nextMonth.lightness() - pickable.lightness()) < 30,
             qPrintable(QStringLiteral("%1 %2").arg(nextMonth.name(), pickable.name())));
}

namespace {

// `inner`'s rectangle in the coordinates of `card`.
QRect rectIn(const QWidget *inner, const QWidget *card)
{
    return QRect(inner->mapTo(card, QPoint(0, 0)), inner->size());
}

} // namespace

void TestCartWidgets::cardsPadTheirContent()
{
    // All positions are measured in the DefaultCard's own coordinates. The padding must be
    // positive for the equalities below to prove anything.
    const int padding = CartCardColumn::padding();
    QVERIFY(padding > 0);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);

    // A side card: the heading below the top edge, the last line above the bottom edge.
    auto *side = new CartSideCard(QStringLiteral("Customer Data"), Qt::darkGreen);
    side->addLabelledValue(QStringLiteral("Customer Number"), QStringLiteral("900001"));
    layout->addWidget(side);

    // A special-gas line: composition, comment field and amount row each apart.
    SimpleProduct gas;
    gas.type = SimpleProductType::labLine;
    gas.composition = QStringLiteral("5% CO2 in N2");
    gas.materialName = QStringLiteral("Calibration mix");
    gas.materialNumber = QStringLiteral("189121234");
    auto *line = new CartEntryCard({.color = Qt::blue, .product = gas, .quantity = 2});
    layout->addWidget(line);

    window.resize(400, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *sideCard = side->findChild<DefaultCard *>();
    const auto *title = side->findChild<QWidget *>(QStringLiteral("cartCardTitle"));
    QVERIFY(sideCard && title);
    QCOMPARE(rectIn(title, sideCard).top(), padding);
    const auto *value = side->findChild<ElidedLabel *>(QStringLiteral("cartLabelledValue"));
    QVERIFY(value);
    QCOMPARE(value->text(), u"900001");
    // height - 1 is the card's last row; from there to the value's bottom must be exactly the
    // padding.
    QCOMPARE(sideCard->height() - 1 - rectIn(value, sideCard).bottom(), padding);
    // Texts keep the card's side padding too.
    QCOMPARE(rectIn(title, sideCard).left(), sideCard->childLeftPadding());

    const auto *lineCard = line->findChild<DefaultCard *>();
    const QList<QLabel *> lineLabels = line->findChildren<QLabel *>();
    // The composition label is found by its text among the card's labels.
    const auto found = std::find_if(lineLabels.cbegin(), lineLabels.cend(),
                                    [](const QLabel *l) { return l->text() == u"5% CO2 in N2"; });
    QVERIFY(found != lineLabels.cend());
    const QLabel *composition = *found;
    QVERIFY(lineCard && composition);
    QVERIFY(rectIn(composition, lineCard).top() >= padding);
    const QRect comment = rectIn(line->commentRow(), lineCard);
    const QRect amount = rectIn(line->amountRow(), lineCard);
    // amount.top - comment.bottom - 1 counts the empty rows between comment field and amount row,
    // which must be at least the column's gap.
    QVERIFY2(amount.top() - comment.bottom() - 1 >= CartCardColumn::gap(),
             qPrintable(QStringLiteral("%1 %2").arg(comment.bottom()).arg(amount.top())));
    QCOMPARE(lineCard->height() - 1 - amount.bottom(), padding);
    // A long heading does not widen a narrow side column.
    CartSideCard longHeading(QStringLiteral("Kundenbestellnummer *"), Qt::darkGreen);
    // Nor does the address drop-down's long hint.
    auto *choice = new CartAddressDropDown({}, std::nullopt, {});
    choice->setPlaceholderText(QStringLiteral("Bitte wählen Sie eine Lieferadresse aus der Liste"));
    longHeading.addChild(choice);
    // Nor an e-mail address, which has no space to wrap at.
    longHeading.addLabelledValue(QStringLiteral("E-Mail"),
                                 QStringLiteral("purchasing.department@kestrio.example"));
    // Even with a long heading, a drop-down with a long hint and an e-mail address that cannot
    // wrap, the card's minimum width may not exceed 160.
    QVERIFY2(longHeading.minimumSizeHint().width() <= 160,
             qPrintable(QString::number(longHeading.minimumSizeHint().width())));
}

// A wheel over a closed drop-down must be left unaccepted, so Qt passes it on to the parent. It
// must change neither the index nor call either callback.
void TestCartWidgets::wheelLeavesClosedDropDownsAlone()
{
    const CartAddress a{.id = 1, .city = QStringLiteral("Linz"), .shipTo = QStringLiteral("4711")};
    const CartAddress b{.id = 2, .city = QStringLiteral("Wels"), .shipTo = QStringLiteral("4712")};
    QList<CartAddress> chosen;
    QList<std::optional<int>> amounts;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *address =
        new CartAddressDropDown({a, b}, std::nullopt, [&](const CartAddress &c) { chosen.append(c); });
    auto *empties = new EmptiesAmountDropDown(3, true, [&](std::optional<int> v) { amounts.append(v); });
    layout->addWidget(address);
    layout->addWidget(empties);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QComboBox *drop : {static_cast<QComboBox *>(address), static_cast<QComboBox *>(empties)}) {
        const int before = drop->currentIndex();
        const QPointF at(drop->width() / 2.0, drop->height() / 2.0);
        // An angle delta of -120 is one notch downward.
        QWheelEvent wheel(at, drop->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(drop, &wheel);
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(drop->currentIndex(), before);
    }
    QVERIFY(chosen.isEmpty());
    QVERIFY(amounts.isEmpty());
}

void TestCartWidgets::lineAmountIsReadOut_data()
{
    QTest::addColumn<int>("quantity");
    // chosen is one-based, with 0 meaning no pick. 30 lies beyond the listed amounts.
    QTest::addColumn<int>("chosen"); // an entry chosen afterwards, or none
    QTest::addColumn<QString>("told");
    QTest::newRow("listed amount") << 2 << 0 << QStringLiteral("2");
    QTest::newRow("amount beyond the list") << 30 << 0 << QStringLiteral("30");
    QTest::newRow("amount chosen") << 2 << 5 << QStringLiteral("5");
}

// A screen reader hears a cart line's amount drop-down by its name and the amount it
// shows, as it hears the empties' drop-downs.
void TestCartWidgets::lineAmountIsReadOut()
{
    QFETCH(int, quantity);
    QFETCH(int, chosen);
    QFETCH(QString, told);
    SimpleProduct gas;
    gas.materialName = QStringLiteral("Argon 4.6");
    gas.materialNumber = QStringLiteral("102532101");
    CartEntryCard line({.color = Qt::blue, .product = gas, .quantity = quantity});
    AmountDropDown *amount = line.amountRow()->dropDown();
    // Index chosen - 1 holds the amount chosen, so choosing 5 selects index 4. activated is then
    // emitted as a user's pick would emit it.
    if (chosen > 0) {
        amount->setCurrentIndex(chosen - 1);
        Q_EMIT amount->activated(chosen - 1);
    }
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(amount);
    QVERIFY(read);
    // Name is the catalogue's hint text; Description must be the amount shown.
    QCOMPARE(read->text(QAccessible::Name), S::product_amount_dialog_enter_number_hint());
    QCOMPARE(read->text(QAccessible::Description), told);
}

// A narrow side column's address list stays over its drop-down, not past the window.
void TestCartWidgets::addressListIsAsWideAsItsDropDown()
{
    const CartAddress a{.id = 1,
                        .city = QStringLiteral("Northbridge"),
                        .street = QStringLiteral("Customer street"),
                        .houseNumber = QStringLiteral("1"),
                        .postCode = QStringLiteral("1234"),
                        .shipTo = QStringLiteral("000010001")};
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *address = new CartAddressDropDown({a}, std::nullopt, {});
    layout->addWidget(address);
    // A 200-wide window. The popup must keep the drop-down's width and its left edge in global
    // coordinates.
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    address->showPopup();
    // view()->window() is the popup's top-level container; its size and position are what get
    // checked.
    QWidget *popup = address->view()->window();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->width(), address->width());
    QCOMPARE(popup->x(), address->mapToGlobal(QPoint(0, 0)).x());
    address->hidePopup();
}

KESTRIO_TEST_MAIN(TestCartWidgets)
#include "tst_cart_widgets.moc"
