/*
 * Qt Test cases for WrappedLabel, run after initTestCase has enabled test paths, registered the
 * application fonts and applied the program theme. The first test puts a label in a fixed-width
 * column that can be narrower than its longest word. It checks that the column's minimum width
 * still fits, that the text stays inside the spacing set in each of three ways, that the line
 * breaks are sound and that the ink stays inside the text rect. The second test checks mouse and
 * double-click selection across the lines as shown, copying to the clipboard, and that a new text
 * clears the selection. The inkColumns helper scans a grab of a widget to find where its text is
 * painted.
 */
#include "widgets/controls/wrapped_label.h"

#include "support/line_breaks.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// Selects one of the three ways the test applies its 12 px spacing: contents margins, QLabel's
// margin, or style-sheet padding.
enum class Spacing { margins, margin, styleSheetPadding };

// Where the label's ink lies across it: the first and the last column that is not its
// background.
std::pair<int, int> inkColumns(QWidget &label)
{
    // The top-left pixel is taken as background; if nothing else is painted, the result stays
    // (width, -1), which callers reject with last >= 0.
    const QImage shot = label.grab().toImage();
    const QRgb background = shot.pixel(0, 0);
    int first = shot.width();
    int last = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

} // namespace

class TestWrappedLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerApplicationFonts();
        test::applyProgramTheme();
    }

    void fitsAColumnNarrowerThanAWord_data();
    void fitsAColumnNarrowerThanAWord();
    void selectsWithTheMouse();
};

void TestWrappedLabel::fitsAColumnNarrowerThanAWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Spacing>("spacing");
    QTest::addColumn<int>("columnWidth");
    // A long single word is tried at 260 with each kind of spacing and at a far narrower 120, and
    // a phrase is tried at 300.
    QTest::newRow("one word, contents margins") << u"Bestandsverwaltung"_s << Spacing::margins << 260;
    QTest::newRow("one word, margin") << u"Bestandsverwaltung"_s << Spacing::margin << 260;
    QTest::newRow("one word, style sheet padding")
        << u"Bestandsverwaltung"_s << Spacing::styleSheetPadding << 260;
    QTest::newRow("one word, far too narrow") << u"Bestandsverwaltung"_s << Spacing::margins << 120;
    QTest::newRow("words") << u"Auftragshistorie und Bestandsverwaltung"_s << Spacing::styleSheetPadding
                           << 300;
}

// Qt's own wrapped label asks for its longest word's width: in a narrower column it pushes
// past the column's edge, and its word runs past its own.
void TestWrappedLabel::fitsAColumnNarrowerThanAWord()
{
    QFETCH(QString, text);
    QFETCH(Spacing, spacing);
    QFETCH(int, columnWidth);
    constexpr int kSpacing = 12;
    QWidget column;
    column.setFixedWidth(columnWidth);
    auto *layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new WrappedLabel(text);
    QFont font = label->font();
    // A 32 px font makes the word wider than the column.
    font.setPixelSize(32);
    label->setFont(font);
    switch (spacing) {
    case Spacing::margins:
        label->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
        break;
    case Spacing::margin:
        label->setMargin(kSpacing);
        break;
    case Spacing::styleSheetPadding:
        label->setStyleSheet(u"QLabel { padding: %1px; background: white; }"_s.arg(kSpacing));
        break;
    }
    layout->addWidget(label);
    layout->addStretch(1);
    column.resize(columnWidth, 400);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    // The column's minimum width must fit its fixed width, so the label cannot demand its longest
    // word's width.
    QVERIFY2(column.minimumSizeHint().width() <= columnWidth,
             qPrintable(QString::number(column.minimumSizeHint().width())));
    QTRY_COMPARE(label->width(), columnWidth);
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    const QRect textRect = label->textRect();
    // The text rect must lie inside the 12 spacing on both sides; for 260 that is left at least 12
    // and right at most 247.
    QVERIFY(textRect.left() >= kSpacing && textRect.right() <= columnWidth - 1 - kSpacing);
    // lineBreakFaults checks the laid-out lines against the text width; an empty list means no
    // faults.
    const QStringList faults = test::lineBreakFaults(label->laidOut(), textRect.width());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // Painted inside its spacing.
    const auto [first, last] = inkColumns(*label);
    QVERIFY(last >= 0);
    QVERIFY2(
        first >= textRect.left() && last <= textRect.right(),
        qPrintable(
            u"ink %1..%2, text %3..%4"_s.arg(first).arg(last).arg(textRect.left()).arg(textRect.right())));
}

// A text that may be selected is selected in the lines as they are shown.
void TestWrappedLabel::selectsWithTheMouse()
{
    WrappedLabel label(u"Argon Helium Stickstoff"_s);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.setStyleSheet(u"QLabel { background: white; }"_s);
    const QFontMetrics metrics(label.font());
    // Two words a line.
    label.setFixedWidth(metrics.horizontalAdvance(u"Argon Helium"_s) + 4);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(label.laidOut().shownLines(), (QStringList{u"Argon Helium"_s, u"Stickstoff"_s}));
    // The points are aimed at the vertical middle of each shown line.
    const int firstLine = label.textRect().top() + metrics.height() / 2;
    const int secondLine = firstLine + metrics.height();

    // From the start of "Helium" to the end of "Stick".
    const QImage unselected = label.grab().toImage();
    // The drag starts at the advance of "Argon ", the start of "Helium", and ends after "Stick" on
    // the second line.
    const QPoint from(metrics.horizontalAdvance(u"Argon "_s), firstLine);
    const QPoint to(metrics.horizontalAdvance(u"Stick"_s), secondLine);
    QTest::mousePress(&label, Qt::LeftButton, {}, from);
    QTest::mouseMove(&label, to);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, to);
    // The selection returns the original text, with its space across the shown line break.
    QCOMPARE(label.selectedText(), u"Helium Stick"_s);
    // A selected range is painted highlighted, so the grab must differ from the unselected one.
    QVERIFY(label.grab().toImage() != unselected);

    // A double-click on the second line selects its whole word.
    QTest::mouseDClick(&label, Qt::LeftButton, {}, QPoint(metrics.horizontalAdvance(u"Sti"_s), secondLine));
    QCOMPARE(label.selectedText(), u"Stickstoff"_s);
    label.setFocus();
    // The copy shortcut reaches the label only while it has focus, and puts the selection on the
    // clipboard.
    QTest::keySequence(&label, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Stickstoff"_s);

    // A new text drops the selection.
    label.setText(u"Argon"_s);
    QVERIFY(label.selectedText().isEmpty());
}

KESTRIO_TEST_MAIN(TestWrappedLabel)
#include "tst_wrapped_label.moc"
