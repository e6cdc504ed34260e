/*
 * Tests ContentDecoder, which undoes the Content-Encoding codings of a body fed to write() in
 * pieces, appends the plain bytes to an output array and keeps a verdict: whole, cut short or
 * damaged. codings() first turns a header into the list of codings a decoder is built with, and
 * undoes() tells which of them it can reverse. The rows build bodies with the helpers packedBody,
 * packedInLayers and packedBomb. They check four things: the verdict and output do not depend on
 * where the pieces end, a damaged decoder takes nothing more, unpacking stops once the bytes made
 * outgrow what the packed bytes allow, and only a large, tightly packed body meets that bound.
 */
#include "platform/http/content_decoder.h"
#include "support/packed_body.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// The byte at that distance from the end changed: a stream's check sum or
// length made wrong.
QByteArray withWrongTrailerWord(QByteArray packed, qsizetype fromEnd)
{
    // Adding one always changes the byte, as a char wraps at 256. In gzip, 8 from the end is the
    // first byte of the CRC-32 and 4 from the end is the first byte of the length; in zlib, 1 from
    // the end is the last byte of the Adler-32.
    packed[packed.size() - fromEnd] = char(packed[packed.size() - fromEnd] + 1);
    return packed;
}

} // namespace

class ContentDecoderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode points QStandardPaths at Qt's test locations for the whole run, before any row is
    // made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void readsTheCodingsOfAHeader_data();
    void readsTheCodingsOfAHeader();
    void unpacksInAnyPieces_data();
    void unpacksInAnyPieces();
    void takesNothingAfterDamage();
    void stopsABodyThatUnpacksToTooMuch_data();
    void stopsABodyThatUnpacksToTooMuch();
    void boundsOnlyALargeBodyPackedTightly_data();
    void boundsOnlyALargeBodyPackedTightly();
};

// The rows show that codings() lowercases and trims each entry, drops identity and empty entries,
// and keeps the header's order. The undone column pairs each kept coding with what undoes() must
// say for it.
void ContentDecoderTest::readsTheCodingsOfAHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArrayList>("codings");
    QTest::addColumn<QList<bool>>("undone");
    QTest::newRow("none") << ""_ba << QByteArrayList() << QList<bool>();
    QTest::newRow("identity") << "identity"_ba << QByteArrayList() << QList<bool>();
    QTest::newRow("gzip") << "gzip"_ba << QByteArrayList{"gzip"} << QList<bool>{true};
    QTest::newRow("spaces, case, identity and empty entries")
        << " GZip , identity ,, "_ba << QByteArrayList{"gzip"} << QList<bool>{true};
    QTest::newRow("x-gzip") << "x-gzip"_ba << QByteArrayList{"x-gzip"} << QList<bool>{true};
    QTest::newRow("two, in the order applied")
        << "deflate, gzip"_ba << QByteArrayList{"deflate", "gzip"} << QList<bool>{true, true};
    QTest::newRow("others") << "br, zstd, compress, x-compress"_ba
                            << QByteArrayList{"br", "zstd", "compress", "x-compress"}
                            << QList<bool>{false, false, false, false};
}

void ContentDecoderTest::readsTheCodingsOfAHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArrayList, codings);
    QFETCH(QList<bool>, undone);
    // An empty header or identity alone gives an empty list, so the loop below checks nothing for
    // those rows.
    QCOMPARE(ContentDecoder::codings(header), codings);
    for (qsizetype i = 0; i < codings.size(); ++i)
        QCOMPARE(ContentDecoder::undoes(codings.at(i)), undone.at(i));
}

void ContentDecoderTest::unpacksInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<ContentDecoder::Verdict>("verdict");
    QTest::addColumn<QByteArray>("plain"); // when whole

    using V = ContentDecoder::Verdict;
    // 12000 bytes of text that packs well; its three packings are reused by many rows below.
    const QByteArray text = packableText(12000);
    const QByteArray gzip = packedBody(text, Packing::gzip);
    const QByteArray zlib = packedBody(text, Packing::zlib);
    const QByteArray raw = packedBody(text, Packing::rawDeflate);

    QTest::newRow("gzip") << "gzip"_ba << gzip << V::whole << text;
    QTest::newRow("x-gzip") << "x-gzip"_ba << gzip << V::whole << text;
    QTest::newRow("deflate, zlib format") << "deflate"_ba << zlib << V::whole << text;
    // deflate must take both a zlib stream and a bare deflate stream.
    QTest::newRow("deflate, bare stream") << "deflate"_ba << raw << V::whole << text;
    QTest::newRow("identity") << "identity"_ba << text << V::whole << text;
    QTest::newRow("gzip, identity") << "gzip, identity"_ba << gzip << V::whole << text;
    // The header lists codings in the order they were applied, so the body is zlib inside gzip and
    // the decoder must undo gzip first.
    QTest::newRow("deflate, then gzip")
        << "deflate, gzip"_ba << packedBody(zlib, Packing::gzip) << V::whole << text;
    QTest::newRow("gzip twice") << "gzip, gzip"_ba << packedBody(gzip, Packing::gzip) << V::whole << text;
    const QByteArray fiveTimes = packedInLayers(text, 5);
    QTest::newRow("gzip five times") << "gzip, gzip, gzip, gzip, gzip"_ba << fiveTimes << V::whole << text;
    // codings() drops identity, so this header also leaves five gzip codings.
    QTest::newRow("gzip five times, identity among them")
        << "gzip, identity, gzip, gzip, gzip, gzip"_ba << fiveTimes << V::whole << text;
    // Two members one after the other are both unpacked and their texts joined.
    QTest::newRow("two gzip members")
        << "gzip"_ba << gzip + packedBody("and more"_ba, Packing::gzip) << V::whole << text + "and more"_ba;
    // With no bytes, write is never called, yet the verdict is still whole.
    QTest::newRow("empty body") << "gzip"_ba << QByteArray() << V::whole << QByteArray();
    QTest::newRow("empty text") << "gzip"_ba << packedBody({}, Packing::gzip) << V::whole << QByteArray();
    // Each piece unpacks into far more than it is.
    const QByteArray repetitive(3 * 1024 * 1024, 'x');
    // 3 MiB of one letter packs to about a thousandth of its size, so a piece of 7 bytes gives far
    // more than 7; the total stays under the size allowed at any ratio, so the body is whole.
    QTest::newRow("packed a thousandfold")
        << "gzip"_ba << packedBody(repetitive, Packing::gzip) << V::whole << repetitive;

    // A gzip header is 10 bytes, so 5 bytes end inside it.
    QTest::newRow("gzip cut inside the header") << "gzip"_ba << gzip.left(5) << V::cutShort << QByteArray();
    QTest::newRow("gzip cut in the deflate data")
        << "gzip"_ba << gzip.left(gzip.size() / 2) << V::cutShort << QByteArray();
    // The gzip trailer is 8 bytes: dropping 3 leaves part of it, and the next row drops all of it.
    QTest::newRow("gzip cut inside the trailer")
        << "gzip"_ba << gzip.left(gzip.size() - 3) << V::cutShort << QByteArray();
    QTest::newRow("gzip without its trailer")
        << "gzip"_ba << gzip.left(gzip.size() - 8) << V::cutShort << QByteArray();
    // A zlib head is 2 bytes, and its check sum is the last 4 bytes.
    QTest::newRow("zlib cut inside the head") << "deflate"_ba << zlib.left(1) << V::cutShort << QByteArray();
    QTest::newRow("zlib cut in the deflate data")
        << "deflate"_ba << zlib.left(zlib.size() / 2) << V::cutShort << QByteArray();
    QTest::newRow("zlib cut inside the check sum")
        << "deflate"_ba << zlib.left(zlib.size() - 2) << V::cutShort << QByteArray();
    QTest::newRow("bare deflate cut")
        << "deflate"_ba << raw.left(raw.size() / 2) << V::cutShort << QByteArray();
    // The outer gzip is complete but the zlib stream inside ends halfway, and the verdict is still
    // cut short.
    QTest::newRow("outer coding whole, inner cut")
        << "deflate, gzip"_ba << packedBody(zlib.left(zlib.size() / 2), Packing::gzip) << V::cutShort
        << QByteArray();
    // 20 bytes of a second member: past its header but short of its end.
    QTest::newRow("second gzip member cut")
        << "gzip"_ba << gzip + gzip.left(20) << V::cutShort << QByteArray();

    // Bytes after a complete member make the body damaged, not cut short.
    QTest::newRow("gzip with bytes after its end")
        << "gzip"_ba << gzip + "garbage"_ba << V::damaged << QByteArray();
    // Even a single zero byte after the member is refused rather than skipped.
    QTest::newRow("gzip with a zero byte after its end")
        << "gzip"_ba << gzip + QByteArray(1, '\0') << V::damaged << QByteArray();
    // The gzip magic after a zlib stream is not read as a new member.
    QTest::newRow("zlib with bytes after its end")
        << "deflate"_ba << zlib + "\x1f\x8b"_ba << V::damaged << QByteArray();
    QTest::newRow("gzip with a wrong check sum")
        << "gzip"_ba << withWrongTrailerWord(gzip, 8) << V::damaged << QByteArray();
    QTest::newRow("gzip with a wrong length")
        << "gzip"_ba << withWrongTrailerWord(gzip, 4) << V::damaged << QByteArray();
    QTest::newRow("zlib with a wrong check sum")
        << "deflate"_ba << withWrongTrailerWord(zlib, 1) << V::damaged << QByteArray();
    // Text that is not gzip at all is damaged from its first bytes, not cut short.
    QTest::newRow("plain text said to be gzip") << "gzip"_ba << text << V::damaged << QByteArray();
    QTest::newRow("gzip said to be deflate") << "deflate"_ba << gzip << V::damaged << QByteArray();
    // br is not undone, so any body under it is damaged.
    QTest::newRow("br") << "br"_ba << gzip << V::damaged << QByteArray();
    // Six gzip codings are refused as damaged, while five unpack whole above.
    QTest::newRow("gzip six times") << "gzip, gzip, gzip, gzip, gzip, gzip"_ba << packedInLayers(text, 6)
                                    << V::damaged << QByteArray();
}

// The same verdict and bytes whether the body comes whole, byte by byte or in
// pieces of the size the network hands over.
void ContentDecoderTest::unpacksInAnyPieces()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, packed);
    QFETCH(ContentDecoder::Verdict, verdict);
    QFETCH(QByteArray, plain);
    // packed.size() + 1 feeds the body in one write, 1 byte by byte, 7 an odd size that splits
    // headers and trailers, and 256 KiB a piece of network size.
    for (const qsizetype pieceSize : {packed.size() + 1, qsizetype(1), qsizetype(7), qsizetype(256 * 1024)}) {
        // Byte by byte through a large body takes long under the sanitizers
        // and shows nothing more than the small bodies do.
        if (pieceSize < 10 && packed.size() > 100000)
            continue;
        // A fresh decoder for each piece size, as a damaged one takes nothing more.
        ContentDecoder decoder(ContentDecoder::codings(header));
        QByteArray out;
        bool accepted = true;
        // Feeding stops at the first refused write, and the last piece is cut to what is left: 12
        // bytes in pieces of 7 go as 7 and 5.
        for (qsizetype at = 0; at < packed.size() && accepted; at += pieceSize)
            accepted = decoder.write(
                QByteArrayView(packed).sliced(at, std::min(pieceSize, packed.size() - at)), out);
        const QByteArray where = "pieces of " + QByteArray::number(pieceSize);
        QVERIFY2(decoder.verdict() == verdict, where.constData());
        // write refuses only on damage: each write of a body that is cut short is still accepted.
        QCOMPARE(accepted, verdict != ContentDecoder::Verdict::damaged);
        // The error text is empty exactly when the verdict is not damaged.
        QCOMPARE(decoder.errorString().isEmpty(), verdict != ContentDecoder::Verdict::damaged);
        // Rows that are not whole carry an empty plain, so out is compared only for whole bodies.
        if (verdict == ContentDecoder::Verdict::whole)
            QVERIFY2(out == plain, where.constData());
    }
}

void ContentDecoderTest::takesNothingAfterDamage()
{
    // After the first write is refused, even a valid gzip body is refused and adds nothing to out:
    // damage is final.
    ContentDecoder decoder({"gzip"});
    QByteArray out;
    QVERIFY(!decoder.write("not gzip", out));
    QVERIFY(!decoder.write(packedBody("text", Packing::gzip), out));
    QVERIFY(out.isEmpty());
    QCOMPARE(decoder.verdict(), ContentDecoder::Verdict::damaged);
}

void ContentDecoderTest::stopsABodyThatUnpacksToTooMuch_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("packed");
    // 64 MiB of zeros, which packedBomb packs far tighter than the ratio allows.
    constexpr qint64 zeros = qint64(64) * 1024 * 1024;
    QTest::newRow("gzip") << "gzip"_ba << packedBomb(Packing::gzip, zeros);
    QTest::newRow("deflate, zlib format") << "deflate"_ba << packedBomb(Packing::zlib, zeros);
    QTest::newRow("deflate, bare stream") << "deflate"_ba << packedBomb(Packing::rawDeflate, zeros);
    // The bomb inside a second gzip: the bound must also stop it when it sits one coding down.
    QTest::newRow("gzip twice") << "gzip, gzip"_ba
                                << packedBody(packedBomb(Packing::gzip, zeros), Packing::gzip);
    // Nothing comes out in the end, but the stream between the two codings
    // is a thousand times the packed body.
    const QByteArray emptyMembers = packedBody({}, Packing::gzip).repeated(800 * 1000);
    // The outer gzip gives the 800,000 members and the inner gzip gives nothing from each, so only
    // a bound on what every coding gives can stop it.
    QTest::newRow("gzip twice, the inner stream empty members")
        << "gzip, gzip"_ba << packedBody(emptyMembers, Packing::gzip);
    // No coding gives as much as the free size, all of them together do.
    QTest::newRow("gzip five times, each coding within the free size")
        << "gzip, gzip, gzip, gzip, gzip"_ba
        << packedInLayers(QByteArray(ContentDecoder::freeOutputBytes - 512 * 1024, '\0'), 5);
    // An honest start, packed 12 times in many members, earns its share past
    // the free size; the members of zeros after it use it up. zlib counts the
    // packed bytes of the current member only.
    const QByteArray honest = packedBody(textWithRuns(512 * 1024, 6500), Packing::gzip).repeated(24);
    // 24 honest members give 12 MiB, past the free size at about twelve to one, within the ratio;
    // after them, 100 members of 1 MiB of zeros each push the total past the bound.
    QTest::newRow("gzip, a bomb in many members after an honest start")
        << "gzip"_ba << honest + packedBomb(Packing::gzip, 1024 * 1024).repeated(100);
}

// Whole or in pieces, the unpacking stops soon after the bound: the body is
// damaged, with a reason that says why. The bound holds what all the codings
// gave together, against the packed bytes read: the pieces fed before the
// last one were read whole, the last one may have been read in part.
void ContentDecoderTest::stopsABodyThatUnpacksToTooMuch()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, packed);
    // An empty body would feed nothing and could never be stopped.
    QVERIFY(!packed.isEmpty());
    // The allowed output for a count of packed bytes read: the free size, or largestRatio times
    // the bytes read if that is more. If largestRatio is 40, 1 MiB read allows 40 MiB, while 100
    // KiB read allows only the free size.
    const auto boundAfter = [](qint64 packedRead) {
        return std::max(ContentDecoder::freeOutputBytes, ContentDecoder::largestRatio * packedRead);
    };
    // packed.size() feeds the body in a single write.
    for (const qsizetype pieceSize : {packed.size(), qsizetype(7), qsizetype(256 * 1024)}) {
        // Byte by byte through a large body takes long under the sanitizers
        // and shows nothing more than the pieces of the network's size do.
        if (pieceSize < 10 && packed.size() > 100000)
            continue;
        ContentDecoder decoder(ContentDecoder::codings(header));
        QByteArray out;
        bool accepted = true;
        // fedBefore and fed frame the last piece written, which may have been read only in part.
        qsizetype fed = 0;
        qsizetype fedBefore = 0;
        while (fed < packed.size() && accepted) {
            fedBefore = fed;
            fed += std::min(pieceSize, packed.size() - fed);
            accepted = decoder.write(QByteArrayView(packed).sliced(fedBefore, fed - fedBefore), out);
        }
        const qint64 unpacked = decoder.unpackedBytes();
        const QByteArray where = "pieces of " + QByteArray::number(pieceSize) + ", "
                                 + QByteArray::number(unpacked) + " bytes unpacked, "
                                 + QByteArray::number(fed) + " fed";
        // Every row must end refused, whatever the piece size.
        QVERIFY2(!accepted, where.constData());
        QCOMPARE(decoder.verdict(), ContentDecoder::Verdict::damaged);
        QVERIFY2(decoder.errorString().contains(u"too much for its size"_s),
                 qPrintable(decoder.errorString()));
        // Not stopped too early: the output already passed the bound that the earlier pieces
        // earned.
        QVERIFY2(unpacked > boundAfter(fedBefore), where.constData());
        // Not stopped too late: past the bound of the whole fed body by at most outputStepBytes,
        // the slack the test allows for one step of output.
        QVERIFY2(unpacked <= boundAfter(fed) + ContentDecoder::outputStepBytes, where.constData());
        // unpackedBytes counts what all the codings gave, and out holds only what the last one
        // gave.
        QVERIFY(out.size() <= unpacked);
    }
}

void ContentDecoderTest::boundsOnlyALargeBodyPackedTightly_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("smallestRatio");
    QTest::addColumn<int>("largestRatio");
    QTest::addColumn<bool>("whole");
    // 10 MiB plus 512 KiB, 11,010,048 bytes, just past the free size.
    constexpr qsizetype justPast = 10 * 1024 * 1024 + 512 * 1024;
    // Runs of 20000 pack about 31 times, within the ratio, so the body unpacks whole.
    QTest::newRow("just past the free size, packed 31 times")
        << textWithRuns(justPast, 20000) << 25 << 38 << true;
    // Runs of 40000 pack about 57 times, past the ratio, and the output is past the free size, so
    // the body is damaged.
    QTest::newRow("just past the free size, packed 57 times")
        << textWithRuns(justPast, 40000) << 45 << 70 << false;
    // Spaces pack about a thousand times, but an output under 10 MiB is allowed at any ratio.
    QTest::newRow("just within the free size, packed a thousand times")
        << QByteArray(10 * 1024 * 1024 - 1024, ' ') << 500 << 2000 << true;
}

// Qt's rule: a body may unpack to 10 MiB at any ratio, and past that to at
// most 40 times its packed size.
void ContentDecoderTest::boundsOnlyALargeBodyPackedTightly()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, smallestRatio);
    QFETCH(int, largestRatio);
    QFETCH(bool, whole);
    const QByteArray packed = packedBody(plain, Packing::gzip);
    // Integer division rounds the ratio down; the check keeps each row packed in the range it
    // means to test.
    const qsizetype ratio = plain.size() / packed.size();
    QVERIFY2(ratio >= smallestRatio && ratio <= largestRatio, QByteArray::number(ratio).constData());
    ContentDecoder decoder({"gzip"});
    QByteArray out;
    // The whole body goes in one write, and the verdict alone decides whether the write is
    // accepted.
    QCOMPARE(decoder.write(packed, out), whole);
    QCOMPARE(decoder.verdict(), whole ? ContentDecoder::Verdict::whole : ContentDecoder::Verdict::damaged);
    if (whole)
        QVERIFY(out == plain);
}

KESTRIO_TEST_GUILESS_MAIN(ContentDecoderTest)
#include "tst_content_decoder.moc"
