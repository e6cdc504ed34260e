/*
 * Checks WrappedText::layOut with a data-driven QtTest. Each row gives a text, a line limit, a
 * width, the expected shown lines, whether the font must shrink, and the starting pixel size. The
 * width is the one-line advance of a sample string at that size, times a factor. The test lays the
 * text out and has test::lineBreakFaults check it against that width. It then compares the shown
 * lines and checks the final font size, height and width.
 */
#include "widgets/foundation/wrapped_text.h"

#include "support/line_breaks.h"
#include "support/registered_test.h"

#include <QFontMetricsF>
#include <QTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// A text is broken into lines between its words only; a word that does not fit is made
// smaller or elided, never broken.
class TestWrappedText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void breaksOnlyBetweenWords_data();
    void breaksOnlyBetweenWords();
};

void TestWrappedText::breaksOnlyBetweenWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    // The width: this part of the text, on one line, times the factor.
    QTest::addColumn<QString>("measured");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<int>("pixelSize");

    const QString title = u"Bestandsverwaltung"_s;
    const QString ellipsis(QChar(0x2026));
    // A factor of 1.02 puts the width just past the title's own advance, so the title fits on a
    // line alone but not with the next word.
    QTest::newRow("words wrap between them") << u"Bestandsverwaltung ist gut"_s << 0 << title << 1.02
                                             << QStringList{title, u"ist gut"_s} << false << 32;
    QTest::newRow("a word wider than the width is made smaller")
        << title << 0 << title << 0.9 << QStringList{title} << true << 32;
    // At 0.5 even shrinking to kSmallestScale leaves the title too wide, so it is elided as well
    // as shrunk.
    QTest::newRow("a word still too wide at the smallest size is elided")
        << title << 0 << title << 0.5 << QStringList{u"*"_s + ellipsis} << true << 32;
    QTest::newRow("small type is made no smaller than its smallest size")
        << title << 0 << title << 0.5 << QStringList{u"*"_s + ellipsis} << true << 14;
    // With maxLines 2 the over-wide first word is elided at full size, so smaller is false here.
    QTest::newRow("in limited lines a word too wide is elided, not made smaller")
        << u"Bestandsverwaltung ist gut"_s << 2 << title << 0.9
        << QStringList{u"*"_s + ellipsis, u"ist gut"_s} << false << 32;
    QTest::newRow("the text past the last line is elided")
        << u"eins zwei drei vier f\u00fcnf sechs"_s << 2 << u"eins zwei"_s << 1.02
        << QStringList{u"eins zwei"_s, u"*"_s + ellipsis} << false << 32;
    QTest::newRow("a line feed breaks the line") << u"more\n(30)"_s << 0 << u"more (30) and more"_s << 1.0
                                                 << QStringList{u"more"_s, u"(30)"_s} << false << 32;
    // With one line allowed, the line feed becomes a blank and both words share the line, which is
    // wide enough because it is measured from a longer string.
    QTest::newRow("a line feed in the last allowed line is a blank")
        << u"more\n(30)"_s << 1 << u"more (30) and more"_s << 1.0 << QStringList{u"more (30)"_s} << false
        << 32;
    QTest::newRow("a hyphen is a place to break")
        << u"Sauerstoff-Flaschenventil"_s << 0 << u"Flaschenventil"_s << 1.02
        << QStringList{u"Sauerstoff-"_s, u"Flaschenventil"_s} << false << 32;
}

void TestWrappedText::breaksOnlyBetweenWords()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(QString, measured);
    QFETCH(double, factor);
    QFETCH(QStringList, lines);
    QFETCH(bool, smaller);
    QFETCH(int, pixelSize);
    QFont font;
    font.setPixelSize(pixelSize);
    // The width comes from the starting font, so each row's pixelSize scales it along with the
    // text.
    const qreal width = QFontMetricsF(font).horizontalAdvance(measured) * factor;

    const WrappedText laid = WrappedText::layOut(text, font, width, maxLines);

    const QStringList faults = test::lineBreakFaults(laid, width);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QStringList shown = laid.shownLines();
    QCOMPARE(shown.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // "*…": cut with an ellipsis after any part.
        const bool elided = lines.at(i).startsWith(u'*');
        QVERIFY2(elided ? shown.at(i).endsWith(QChar(0x2026)) : shown.at(i) == lines.at(i),
                 qPrintable(shown.join(u'|')));
    }
    // The layout's font must shrink exactly when the row expects it, and the next check bounds how
    // far it may go.
    QCOMPARE(laid.font().pixelSize() < font.pixelSize(), smaller);
    QVERIFY(laid.font().pixelSize() >= font.pixelSize() * WrappedText::kSmallestScale);
    // The height is one line height per expected line, measured with the font the layout ended
    // with.
    QCOMPARE(laid.size().height(), lines.size() * QFontMetricsF(laid.font()).height());
    QVERIFY(laid.size().width() <= width);
}

KESTRIO_TEST_MAIN(TestWrappedText)
#include "tst_wrapped_text.moc"
