/*
 * Checks CylinderPainter and the bubble table parser by rendering into images and reading pixels
 * back. render paints a cylinder at a logical size onto an image scaled by a device pixel ratio,
 * at() samples it in logical coordinates, and near() compares colours with a tolerance per
 * channel. The tests cover the five-step metallic gradient and how a decoration becomes shoulder
 * colours. They sample points of coloured and colourless (lab) drawings at ratios 1 and 2 and
 * check parsing and refusal of bubble tables. Finally, SHA-1 digests of whole drawings make sure
 * no pixel moves.
 */
#include "product_information/model/cylinder_bubbles.h"
#include "product_information/model/cylinder_painter.h"
#include "support/registered_test.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// The buffer is size times ratio in device pixels, so 123 x 112 at ratio 2 is 246 x 224;
// setDevicePixelRatio lets paint() still work in the logical 123 x 112.
QImage render(const CylinderPainter &cylinder, qreal ratio = 1, QSize size = QSize(123, 112))
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Cleared to transparent, so anything the painter leaves alone reads back as 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cylinder.paint(painter, QSizeF(size));
    // Ends painting before the image is returned, so all drawing has reached it.
    painter.end();
    return image;
}

QRgb at(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    // Scales logical coordinates to device pixels: (61, 40) at ratio 2 reads pixel (122, 80), and
    // fractional results are truncated by the int conversion.
    return image.pixel(int(x * ratio), int(y * ratio));
}

bool near(QRgb actual, QRgb expected, int tolerance)
{
    // Red, green, blue and alpha may each differ by at most tolerance; a tolerance of 0 asks for
    // an exact match.
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance
           && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
           && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance
           && qAbs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

// The colours of the drawings below: none, helium's brown shoulder on a grey
// body, and a white over a black shoulder.
const std::optional<QColor> none;
const std::optional<QColor> brown = QColor::fromRgba(0xFF6F4F28);
const std::optional<QColor> grey = QColor::fromRgba(0xFF7D7F7D);
const std::optional<QColor> white = QColor::fromRgba(0xFFFFFFFF);
const std::optional<QColor> black = QColor::fromRgba(0xFF0A0A0A);

QString hex(QRgb c)
{
    // Prints eight zero-padded lower-case hex digits for failure messages, so 0xFF0A0A0A prints as
    // ff0a0a0a.
    return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0'));
}

} // namespace

class TestCylinderPainter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void metallicGradientColours_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QList<QRgb>>("expected");
        // The expected five colours scale each channel by 0.84, 0.94, 1, 0.94 and 0.84. For
        // example, 0xEF = 239 gives 200.76, which rounds to 0xC9, and 224.66, which rounds to
        // 0xE1.
        QTest::newRow("light grey") << QRgb(
            0xFFEFEFEF) << QList<QRgb>{0xFFC9C9C9, 0xFFE1E1E1, 0xFFEFEFEF, 0xFFE1E1E1, 0xFFC9C9C9};
        QTest::newRow("dusty grey") << QRgb(
            0xFF7D7F7D) << QList<QRgb>{0xFF696B69, 0xFF767776, 0xFF7D7F7D, 0xFF767776, 0xFF696B69};
        // 0x7E * 0.94 = 118.44 and 0x0A * 0.84 = 8.4; 0x19 * 0.94 = 23.5 rounds up.
        QTest::newRow("half rounds away from zero, alpha kept")
            << QRgb(0x807E0A19) << QList<QRgb>{0x806A0815, 0x80760918, 0x807E0A19, 0x80760918, 0x806A0815};
    }

    void metallicGradientColours()
    {
        QFETCH(QRgb, color);
        QFETCH(QList<QRgb>, expected);
        QList<QRgb> actual;
        // The stops run edge, middle, edge and are compared as QRgb, so alpha must match too.
        for (const QColor &c : CylinderPainter::generateGradientColors(QColor::fromRgba(color)))
            actual.append(c.rgba());
        QCOMPARE(actual, expected);
    }

    void decorationPicksShoulders()
    {
        // Two shoulder colours fill the first and second shoulder in list order; an empty list
        // with no body leaves both shoulders unset.
        const CylinderPainter two = CylinderPainter::fromDecoration(
            {QList<QColor>{QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF0A0A0A)},
             QColor::fromRgba(0xFF7D7F7D)});
        QCOMPARE(two.shoulderColor()->rgba(), QRgb(0xFFFFFFFF));
        QCOMPARE(two.secondShoulderColor()->rgba(), QRgb(0xFF0A0A0A));
        const CylinderPainter none = CylinderPainter::fromDecoration({QList<QColor>{}, std::nullopt});
        QCOMPARE(none.shoulderColor(), std::nullopt);
        QCOMPARE(none.secondShoulderColor(), std::nullopt);
    }

    // Points of a 123 x 112 drawing: dome base at 73.92, valve 36.9 to 86.1
    // down to 15.0, a two-colour dome's edge at 41.95.
    void sampledPixels_data()
    {
        QTest::addColumn<std::optional<QColor>>("shoulder");
        QTest::addColumn<std::optional<QColor>>("second");
        QTest::addColumn<std::optional<QColor>>("body");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRgb>("expected");
        QTest::addColumn<int>("tolerance");

        // Tolerances absorb shading and antialiasing: 2 to 4 where the colour is flat, 8 on the
        // white band by the two-colour edge, and 16 inside a bubble's gradient.
        QTest::newRow("helium dome, barely shaded")
            << brown << none << grey << 1.0 << QPoint(61, 72) << QRgb(0xFF6F4F28) << 3;
        QTest::newRow("helium dome shaded at its rim")
            << brown << none << grey << 1.0 << QPoint(4, 70) << QRgb(0xFF614522) << 4;
        QTest::newRow("body middle") << brown << none << grey << 1.0 << QPoint(61, 100) << QRgb(0xFF7D7F7D)
                                     << 2;
        QTest::newRow("body edge darkest")
            << brown << none << grey << 1.0 << QPoint(0, 100) << QRgb(0xFF696B69) << 3;
        QTest::newRow("valve light grey")
            << brown << none << grey << 1.0 << QPoint(61, 5) << QRgb(0xFFEFEFEF) << 2;
        // Above the dome base (73.92) and left of the valve (36.9 to 86.1), nothing is painted, so
        // this pixel must be exactly transparent.
        QTest::newRow("outside the dome") << brown << none << grey << 1.0 << QPoint(2, 12) << QRgb(0) << 0;
        // Rows 40 and 44 lie on either side of the two-colour dome's edge at 41.95: white above
        // it, black below it.
        QTest::newRow("white above the edge")
            << white << black << grey << 1.0 << QPoint(61, 40) << QRgb(0xFFF2F2F2) << 8;
        QTest::newRow("black below the edge")
            << white << black << grey << 1.0 << QPoint(61, 44) << QRgb(0xFF0A0A0A) << 4;
        // With only a second shoulder colour, that colour fills the whole dome.
        QTest::newRow("second colour alone fills the dome")
            << none << black << grey << 1.0 << QPoint(61, 30) << QRgb(0xFF090909) << 4;
        // No colours at all draws the lab cylinder: a light grey body, bubbles on the dome, and
        // the dome beside them left almost transparent.
        QTest::newRow("lab body light grey")
            << none << none << none << 1.0 << QPoint(61, 100) << QRgb(0xFFEFEFEF) << 2;
        QTest::newRow("lab bubble") << none << none << none << 1.0 << QPoint(74, 58) << QRgb(0xFFE6E6E6)
                                    << 16;
        QTest::newRow("lab dome beside the bubbles unfilled")
            << none << none << none << 1.0 << QPoint(8, 66) << QRgb(0x10000000) << 8;
        // Ratio 2 must give the same colours at the same logical points.
        QTest::newRow("hidpi body middle")
            << brown << none << grey << 2.0 << QPoint(61, 100) << QRgb(0xFF7D7F7D) << 2;
        QTest::newRow("hidpi white above the edge")
            << white << black << grey << 2.0 << QPoint(61, 40) << QRgb(0xFFF2F2F2) << 8;
    }

    void sampledPixels()
    {
        QFETCH(std::optional<QColor>, shoulder);
        QFETCH(std::optional<QColor>, second);
        QFETCH(std::optional<QColor>, body);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, point);
        QFETCH(QRgb, expected);
        QFETCH(int, tolerance);
        const QImage image = render(CylinderPainter(shoulder, second, body), ratio);
        const QRgb actual = at(image, point.x(), point.y());
        QVERIFY2(near(actual, expected, tolerance),
                 qPrintable(hex(actual) + QStringLiteral(" vs ") + hex(expected)));
    }

    void bubbleTableRows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        // Eleven points, the last being (0.5, 0.5), and three gradient numbers, of which the third
        // is read as gradientY.
        const QByteArray points = "[[0,0],[1,0],[1,1],[0,1],[0,0],[1,0],[1,1],[0,1],[0,0],[1,0],[0.5,0.5]]";
        const auto table = [](const QByteArray &row) -> QByteArray { return "{\"bubbles\": [" + row + "]}"; };
        QTest::newRow("a bubble") << table("{\"closesWithLine\": true, \"points\": " + points
                                           + ", \"gradient\": [0.1, 0.2, 0.3]}")
                                  << true;
        // An empty bubbles list is valid and gives an empty list, not nullopt.
        QTest::newRow("no bubbles") << table("") << true;
        QTest::newRow("ten points") << table("{\"closesWithLine\": true, \"points\": "
                                             + points.left(points.lastIndexOf(','))
                                             + "], \"gradient\": [0, 0, 0]}")
                                    << false;
        // Replacing 0.5 turns the last point into text.
        QTest::newRow("a point of text")
            << table("{\"closesWithLine\": true, \"points\": " + QByteArray(points).replace("0.5", "\"x\"")
                     + ", \"gradient\": [0, 0, 0]}")
            << false;
        QTest::newRow("no closing flag")
            << table("{\"points\": " + points + ", \"gradient\": [0, 0, 0]}") << false;
        QTest::newRow("short gradient")
            << table("{\"closesWithLine\": false, \"points\": " + points + ", \"gradient\": [0, 0]}")
            << false;
        // The top level must be an object with a bubbles key; a bare array is refused.
        QTest::newRow("not a table") << QByteArray("[]") << false;
    }

    // A broken table is refused whole rather than drawn in part.
    void bubbleTableRows()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        // nullopt marks a refused table.
        const std::optional<QList<CylinderBubble>> bubbles = parseCylinderBubbles(json);
        QCOMPARE(bubbles.has_value(), valid);
        // The field checks apply only to the one-bubble row; the empty row and the refused rows
        // skip them.
        if (bubbles && !bubbles->isEmpty()) {
            QVERIFY(bubbles->first().closesWithLine);
            QCOMPARE(bubbles->first().points.at(10), QPointF(0.5, 0.5));
            QCOMPARE(bubbles->first().gradientY, 0.3);
        }
    }

    // Every pixel as drawn when the bubbles were still compiled in; a change to
    // how the drawing is stored must not move one.
    void wholeDrawingUnchanged_data()
    {
        QTest::addColumn<std::optional<QColor>>("shoulder");
        QTest::addColumn<std::optional<QColor>>("second");
        QTest::addColumn<std::optional<QColor>>("body");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("sha1");

        QTest::newRow("lab card") << none << none << none << 1.0 << QSize(123, 112)
                                  << QByteArray("7e507bd9306e72d02f31712d60c63e99fd0cffde");
        QTest::newRow("lab card hidpi") << none << none << none << 2.0 << QSize(123, 112)
                                        << QByteArray("3794460a166494bd665b2f4c31bc3a9b58cf4841");
        // Ratio 1.5 on 44 x 40 gives a 66 x 60 buffer, which covers a fractional scale.
        QTest::newRow("lab row") << none << none << none << 1.5 << QSize(44, 40)
                                 << QByteArray("8003b45f436f56fbb8a981eae207db42c26e2216");
        QTest::newRow("lab tall") << none << none << none << 1.0 << QSize(80, 200)
                                  << QByteArray("09e3447c1e86f06e7edcd3620a6a3033b8afd779");
        QTest::newRow("helium") << brown << none << grey << 1.0 << QSize(123, 112)
                                << QByteArray("29a14835a8aa5d5cb135eacf69b662e17fd92b09");
        QTest::newRow("two shoulders hidpi") << white << black << grey << 2.0 << QSize(123, 112)
                                             << QByteArray("97c8d8c1961e5b9d7398bed1a5072fbae4257dda");
    }

    void wholeDrawingUnchanged()
    {
        QFETCH(std::optional<QColor>, shoulder);
        QFETCH(std::optional<QColor>, second);
        QFETCH(std::optional<QColor>, body);
        QFETCH(qreal, ratio);
        QFETCH(QSize, size);
        QFETCH(QByteArray, sha1);
        const QImage image = render(CylinderPainter(shoulder, second, body), ratio, size);
        // Hashes the raw buffer, bytesPerLine times height, so a change to any channel of any
        // pixel, to the size or to the ratio changes the digest.
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        QCOMPARE(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex(), sha1);
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestCylinderPainter)
#include "tst_cylinder_painter.moc"
