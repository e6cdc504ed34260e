/*
 * Checks that LaidOutTexts draws a line of text exactly as QPainter::drawText does. Each row
 * paints the reference with drawText, eliding on the right to the rectangle's width when asked.
 * Then one LaidOutTexts object draws the same text twice, and each picture is compared with the
 * reference pixel by pixel.
 */
#include "widgets/foundation/laid_out_texts.h"
#include "support/registered_test.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

using namespace kestrio;

namespace {

QImage painted(const std::function<void(QPainter &)> &paint)
{
    // Every picture starts from the same white fill, antialiasing and pen, so two pictures differ
    // only by what paint draws; 240 by 40 holds the rectangle at x 3 to 203 and y 4 down to 34 for
    // the tallest row.
    QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x20, 0x40, 0x80));
    paint(painter);
    return image;
}

} // namespace

// Kept layouts must draw what drawText draws, pixel for pixel, the first
// time and from the cache.
class TestLaidOutTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsAsDrawText_data();
    void drawsAsDrawText();
};

void TestLaidOutTexts::drawsAsDrawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("elide");
    QTest::addColumn<int>("height");
    // With vertical centring the height moves the baseline: 24 against 17 with the same font puts
    // the centre 3.5 pixels lower, a half-pixel position that both draws must place the same way.
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("left, a line high") << u"Argon 5.0"_qs << 14 << false << left << false << 17;
    QTest::newRow("left, half a pixel lower") << u"CYL-7712"_qs << 14 << false << left << false << 24;
    QTest::newRow("right, italic overhang") << u"Reorder"_qs << 12 << true << right << false << 20;
    QTest::newRow("right, accents") << u"\u00C4rgon mix 12/34"_qs << 16 << false << right << false << 23;
    QTest::newRow("cut with an ellipsis")
        << u"Nitrogen 5.0 in a forty litre cylinder, technical grade"_qs << 14 << false << left << true << 20;
    QTest::newRow("short enough to stay whole") << u"Helium"_qs << 14 << false << left << true << 20;
    QTest::newRow("wider than the rectangle") << u"Nitrogen 5.0 in a forty litre cylinder, technical grade"_qs
                                              << 14 << false << right << false << 20;
    // A line as high as the whole pixels of its font, which stands out by a fraction.
    QFont small;
    small.setPixelSize(10);
    QTest::newRow("a fraction lower than the font")
        << u"\u00C4rgon"_qs << 10 << false << left << false << QFontMetrics(small).height();
    // A 16-pixel font in a rectangle 10 high: the centred line spills out of it, and whatever the
    // reference does with the spill must be matched.
    QTest::newRow("taller than the rectangle") << u"Oxygen"_qs << 16 << false << left << false << 10;
    QTest::newRow("top aligned") << u"Oxygen"_qs << 14 << false << int(Qt::AlignLeft | Qt::AlignTop) << false
                                 << 30;
    // A null string: both draws must leave the picture white.
    QTest::newRow("empty") << QString() << 14 << false << right << false << 20;
}

void TestLaidOutTexts::drawsAsDrawText()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, italic);
    QFETCH(int, alignment);
    QFETCH(bool, elide);
    QFETCH(int, height);
    QFont font;
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    const QRect rect(3, 4, 200, height);
    const auto align = Qt::Alignment(alignment);
    const QImage expected = painted([&](QPainter &painter) {
        painter.setFont(font);
        painter.drawText(rect, align,
                         elide ? QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()) : text);
    });
    LaidOutTexts texts;
    // The same object draws both passes, so the second runs on whatever the first left behind; the
    // pass name tells which one differed.
    for (const char *pass : {"laid out", "kept"}) {
        const QImage drawn = painted([&](QPainter &painter) {
            painter.setFont(font);
            texts.draw(painter, rect, align, text, elide);
        });
        QVERIFY2(drawn == expected, pass);
    }
}

KESTRIO_TEST_MAIN(TestLaidOutTexts)
#include "tst_laid_out_texts.moc"
