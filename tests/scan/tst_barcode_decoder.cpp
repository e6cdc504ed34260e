/*
 * Tests barcode decoding at two levels. The first is ZXing's decoder, loaded through the barcode
 * module and given pictures drawn by ZXing's writer. The second is BarcodeFrameScanner with a
 * GatedDecoder in place of ZXing. GatedDecoder holds every decode until release() and then answers
 * with the image width, or with nothing for width 1, so frameOfWidth lets a test choose whether a
 * frame holds a code. With the decoder held, the scanner tests check that one frame is decoded at
 * a time, that frames offered meanwhile are refused unread, that reading stops after the first
 * code and that a discarded decoding announces nothing.
 */
#include "scan/service/barcode_frame_scanner.h"
#include "scan/service/barcode_module.h"
#include "scan/service/image_scan_frame.h"

#include "barcode_pictures.h"
#include "counting_scan_frame.h"
#include "support/registered_test.h"

#include <QMutex>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWaitCondition>

#include <atomic>
#include <memory>

using namespace kestrio;
using kestrio::test::barcodePicture;
using kestrio::test::countingFrame;

namespace {

// Decodes only when the test lets it, and counts its calls.
class GatedDecoder : public BarcodeDecoder {
public:
    std::optional<QString> decode(const QImage &image) const override
    {
        QMutexLocker lock(&mutex);
        ++calls;
        // calls is counted before the wait, and the wait releases the mutex, so a test can see a
        // decode has started while it is still held.
        while (!open)
            opened.wait(&mutex);
        // Width 1 means no code; any other width becomes the text, so a frame 40 wide decodes to
        // "40".
        if (image.width() == 1)
            return std::nullopt;
        return QString::number(image.width());
    }
    void release()
    {
        QMutexLocker lock(&mutex);
        open = true;
        opened.wakeAll();
    }

    mutable QMutex mutex;
    mutable QWaitCondition opened;
    // Atomic so that the test thread can read the count without the mutex while a worker is
    // decoding.
    mutable std::atomic<int> calls = 0;
    // Once released, the gate stays open for every later call.
    bool open = false;
};

// ZXing's decoder as the program gets it: through the module.
std::unique_ptr<BarcodeDecoder> moduleDecoder()
{
    const OpenBarcodeDecoder open = barcodeModuleEntry();
    // A null entry point gives a null decoder, which each test checks with QVERIFY before
    // decoding.
    return std::unique_ptr<BarcodeDecoder>(open ? open() : nullptr);
}

SharedScanFrame frameOfWidth(int width)
{
    // Only the width matters to GatedDecoder; the pixels are never looked at, so the image is left
    // unfilled.
    return std::make_shared<ImageScanFrame>(QImage(width, 1, QImage::Format_RGB32));
}

} // namespace

class TestBarcodeDecoder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void readsWriterPictures_data();
    void readsWriterPictures();
    void nothingToRead();
    void oneFrameInFlightAndTheFirstCodeOnce();
    void droppedFramesAreNeverRead();
    void discardedDecodingLeavesTheScannerReading();
};

void TestBarcodeDecoder::readsWriterPictures_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("degrees");
    const int code128 = int(ZXing::BarcodeFormat::Code128);
    const int ean13 = int(ZXing::BarcodeFormat::EAN13);
    const QString cylinder = QStringLiteral("54258781");
    const QString ean = QStringLiteral("4006381333931");
    // The writer adds EAN's check digit.
    const QString eanInput = QStringLiteral("400638133393");
    // Each of the four pictures is tried upright and turned by 90 and by 180 degrees, giving
    // twelve rows.
    for (const int degrees : {0, 90, 180}) {
        const QByteArray turn = QByteArray::number(degrees);
        QTest::addRow("Code 128 small %s", turn.constData())
            << code128 << cylinder << cylinder << 160 << 50 << degrees;
        QTest::addRow("Code 128 large %s", turn.constData())
            << code128 << cylinder << cylinder << 800 << 240 << degrees;
        QTest::addRow("EAN-13 small %s", turn.constData())
            << ean13 << eanInput << ean << 190 << 60 << degrees;
        QTest::addRow("EAN-13 large %s", turn.constData())
            << ean13 << eanInput << ean << 760 << 240 << degrees;
    }
}

void TestBarcodeDecoder::readsWriterPictures()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, degrees);
    // A fresh decoder comes from the same module entry point the program uses for each row.
    const QImage picture =
        barcodePicture(ZXing::BarcodeFormat(format), text.toStdString(), width, height, degrees);
    const auto decoder = moduleDecoder();
    QVERIFY(decoder);
    QCOMPARE(decoder->decode(picture), std::optional<QString>(expected));
}

void TestBarcodeDecoder::nothingToRead()
{
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const auto decoder = moduleDecoder();
    QVERIFY(decoder);
    QCOMPARE(decoder->decode(blank), std::nullopt);
    // A null image must also give no code.
    QCOMPARE(decoder->decode(QImage()), std::nullopt);
}

void TestBarcodeDecoder::oneFrameInFlightAndTheFirstCodeOnce()
{
    auto decoder = std::make_shared<GatedDecoder>();
    BarcodeFrameScanner scanner(decoder);
    QSignalSpy found(&scanner, &BarcodeFrameScanner::codeFound);
    QSignalSpy missed(&scanner, &BarcodeFrameScanner::frameDecoded);

    // The first frame holds no code; frames that come while it is decoded are dropped.
    QVERIFY(scanner.offerFrame(frameOfWidth(1)));
    QVERIFY(scanner.isDecoding());
    // Both offers are refused while the first frame is still being decoded, and the decoder never
    // sees them, as the call count of 1 below shows.
    QVERIFY(!scanner.offerFrame(frameOfWidth(20)));
    QVERIFY(!scanner.offerFrame(frameOfWidth(30)));
    decoder->release();
    // The frame of width 1 holds no code, so only frameDecoded fires.
    QTRY_COMPARE(missed.size(), 1);
    QCOMPARE(decoder->calls.load(), 1);

    QVERIFY(scanner.offerFrame(frameOfWidth(40)));
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.first().first().toString(), QStringLiteral("40"));

    // After the first code nothing more is read.
    QVERIFY(!scanner.offerFrame(frameOfWidth(50)));
    QCOMPARE(decoder->calls.load(), 2);
    QCOMPARE(found.size(), 1);
}

void TestBarcodeDecoder::droppedFramesAreNeverRead()
{
    auto decoder = std::make_shared<GatedDecoder>();
    BarcodeFrameScanner scanner(decoder);
    QSignalSpy missed(&scanner, &BarcodeFrameScanner::frameDecoded);
    const auto taken = countingFrame(QImage(1, 1, QImage::Format_RGB32));
    const auto dropped = countingFrame(QImage(20, 1, QImage::Format_RGB32));

    QVERIFY(scanner.offerFrame(taken));
    QVERIFY(!scanner.offerFrame(dropped));
    decoder->release();
    QTRY_COMPARE(missed.size(), 1);
    // The frame taken is read once, on the worker; the one dropped not at all.
    QCOMPARE(taken->reads(), 1);
    // The read happened on a thread other than the test's, so the decoding worker read the
    // picture, not offerFrame.
    QVERIFY(!taken->readOn(QThread::currentThread()));
    QCOMPARE(dropped->reads(), 0);
}

// What a discarded decoding finds is never announced, and the scanner reads the next frame
// as if nothing had happened: no code stays held, no state stays stuck.
void TestBarcodeDecoder::discardedDecodingLeavesTheScannerReading()
{
    auto decoder = std::make_shared<GatedDecoder>();
    BarcodeFrameScanner scanner(decoder);
    QSignalSpy found(&scanner, &BarcodeFrameScanner::codeFound);
    QSignalSpy missed(&scanner, &BarcodeFrameScanner::frameDecoded);

    QVERIFY(scanner.offerFrame(frameOfWidth(20)));
    // The worker is discarded while it is still held in the decoder, so its result, "20", comes
    // only after the discard.
    scanner.discardDecoding();
    // One worker at a time, also while the discarded one still runs.
    QVERIFY(!scanner.offerFrame(frameOfWidth(30)));
    decoder->release();
    QTRY_VERIFY(!scanner.isDecoding());
    // Delivers any queued signal from the finished worker before the spies are checked, so a late
    // announcement would be counted.
    QCoreApplication::processEvents();
    QCOMPARE(found.size(), 0);
    QCOMPARE(missed.size(), 0);
    QVERIFY(!scanner.hasFound());

    // Nothing under way: discarding changes nothing.
    scanner.discardDecoding();
    QVERIFY(scanner.offerFrame(frameOfWidth(40)));
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.first().first().toString(), QStringLiteral("40"));
    // Two calls: the discarded frame of width 20 and this one; the frame of width 30 was refused.
    QCOMPARE(decoder->calls.load(), 2);
}

KESTRIO_TEST_GUILESS_MAIN(TestBarcodeDecoder)
#include "tst_barcode_decoder.moc"
