/*
 * Tests TintedSvgCache, which renders an SVG file to a pixmap at a requested size and device pixel
 * ratio, with every drawn pixel optionally in one tint colour. It also tests TintedSvgWidget,
 * which draws through the same cache. initTestCase writes a 20 by 10 file whose left half is
 * filled and right half empty, so one pixel in each half tells tinting apart from transparency.
 * init clears the cache so that no test sees another's pixmaps.
 */
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/controls/tinted_svg_cache.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/foundation/animation_settings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kestrio;

class TstSvg : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Cleared before each test, so the cacheKey comparisons start from an empty cache.
    void init() { TintedSvgCache::clear(); }
    void pixelColours_data();
    void pixelColours();
    void sizeFollowsAspectRatio_data();
    void sizeFollowsAspectRatio();
    void devicePixelRatio();
    void cacheKeyedByAllInputs();
    void unreadableFile();
    void widgetDrawsTinted();

private:
    // Holds the written file for the whole run, and is removed with the test object.
    QTemporaryDir dir;
    QString path;
};

void TstSvg::initTestCase()
{
    test::applyProgramTheme();
    QStandardPaths::setTestModeEnabled(true);
    AnimationSettings::setEnabled(false);
    QVERIFY(dir.isValid());
    path = dir.filePath(QStringLiteral("half.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 20 x 10: the left half red, the right half empty.
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
               R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)");
}

void TstSvg::pixelColours_data()
{
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QRgb>("left");
    // An invalid QColor means no tint, so the file's own fill shows.
    QTest::newRow("own colours") << QColor() << QRgb(0xFFFF0000);
    QTest::newRow("tinted primary") << QColor::fromRgba(0xFF013C88) << QRgb(0xFF013C88);
    // The tint's alpha passes through as given: the pixel takes the tint's value exactly, not
    // blended to opaque.
    QTest::newRow("tinted white at 38 percent") << QColor::fromRgba(0x61FFFFFF) << QRgb(0x61FFFFFF);
}

void TstSvg::pixelColours()
{
    QFETCH(QColor, tint);
    QFETCH(QRgb, left);
    const QImage img = TintedSvgCache::pixmap(path, QSize(20, 10), tint).toImage();
    QCOMPARE(img.size(), QSize(20, 10));
    QCOMPARE(img.pixelColor(5, 5).rgba(), left);
    QCOMPARE(img.pixelColor(15, 5).alpha(), 0); // transparent stays transparent
}

void TstSvg::sizeFollowsAspectRatio_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // A zero or negative side follows the other through the file's 2:1 ratio: height 20 gives
    // width 40, and width 30 gives height 15. An invalid size gives the file's own 20 by 10, and
    // two given sides are used as they are.
    QTest::newRow("height only") << QSize(0, 20) << QSize(40, 20);
    QTest::newRow("width only") << QSize(30, -1) << QSize(30, 15);
    QTest::newRow("neither: own size") << QSize() << QSize(20, 10);
    QTest::newRow("both") << QSize(16, 24) << QSize(16, 24);
}

void TstSvg::sizeFollowsAspectRatio()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QCOMPARE(TintedSvgCache::resolveSize(path, requested), expected);
    QCOMPARE(TintedSvgCache::pixmap(path, requested).size(), expected);
}

void TstSvg::devicePixelRatio()
{
    // At ratio 2 the pixmap holds twice the pixels each way. Device pixel (10, 10) is logical (5,
    // 5), in the tinted half.
    const QPixmap pix = TintedSvgCache::pixmap(path, QSize(20, 10), Qt::blue, 2.0);
    QCOMPARE(pix.size(), QSize(40, 20));
    QCOMPARE(pix.devicePixelRatio(), 2.0);
    QCOMPARE(pix.toImage().pixelColor(10, 10), QColor(Qt::blue));
}

void TstSvg::cacheKeyedByAllInputs()
{
    const QPixmap a = TintedSvgCache::pixmap(path, QSize(20, 10), Qt::blue);
    // An equal cacheKey means the same pixmap came from the cache. Changing any one input, whether
    // colour, size, ratio or dropping the tint, must give a different one.
    QCOMPARE(TintedSvgCache::pixmap(path, QSize(20, 10), Qt::blue).cacheKey(), a.cacheKey());
    QVERIFY(TintedSvgCache::pixmap(path, QSize(20, 10), Qt::red).cacheKey() != a.cacheKey());
    QVERIFY(TintedSvgCache::pixmap(path, QSize(40, 20), Qt::blue).cacheKey() != a.cacheKey());
    QVERIFY(TintedSvgCache::pixmap(path, QSize(20, 10), Qt::blue, 2).cacheKey() != a.cacheKey());
    QVERIFY(TintedSvgCache::pixmap(path, QSize(20, 10)).cacheKey() != a.cacheKey());
    // A different colour is not served from the first colour's entry.
    QCOMPARE(TintedSvgCache::pixmap(path, QSize(20, 10), Qt::red).toImage().pixelColor(5, 5),
             QColor(Qt::red));
}

void TstSvg::unreadableFile()
{
    // An unreadable file gives a null pixmap and an empty natural size, not an error.
    QVERIFY(TintedSvgCache::pixmap(dir.filePath(QStringLiteral("missing.svg")), QSize(10, 10)).isNull());
    QVERIFY(TintedSvgCache::naturalSize(dir.filePath(QStringLiteral("missing.svg"))).isEmpty());
    TintedSvgWidget widget(dir.filePath(QStringLiteral("missing.svg")), QSize(0, 24));
    widget.grab(); // draws nothing, does not fail
}

void TstSvg::widgetDrawsTinted()
{
    TintedSvgWidget widget(path, QSize(0, 24), QColor::fromRgba(0xFF028801));
    // Height 24 with width 0 scales the 20 by 10 file to 48 by 24, and pixel (10, 12) lies in its
    // filled left half.
    QCOMPARE(widget.sizeHint(), QSize(48, 24));
    widget.resize(widget.sizeHint());
    QImage img = widget.grab().toImage();
    QCOMPARE(img.pixelColor(10, 12).rgba(), QRgb(0xFF028801));
    // The new tint must show on the next grab instead of the pixmap cached for the old colour.
    widget.setTint(QColor::fromRgba(0xFFE3312A));
    img = widget.grab().toImage();
    QCOMPARE(img.pixelColor(10, 12).rgba(), QRgb(0xFFE3312A));
}

KESTRIO_TEST_MAIN(TstSvg)
#include "tst_svg.moc"
