/*
 * Builds compressed HTTP bodies for tests with zlib: gzip, zlib or raw deflate streams, stacks of
 * stored gzip layers, gzip streams padded with empty blocks, and very large bombs. packedAt is the
 * one-pass deflate that the layered builders share, while packedBomb drives its own stream in
 * chunks and then rewrites the trailer's check. unpackedCodingByCoding goes the other way through
 * ContentDecoder, and packableText and textWithRuns make repeatable input text.
 */
#include "support/packed_body.h"

#include "platform/http/content_decoder.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace kestrio::test {

namespace {

int windowBitsOf(Packing packing)
{
    // 16 + MAX_WBITS makes deflate write a gzip header and trailer, MAX_WBITS a zlib header and
    // Adler-32, and a negative value raw deflate with neither.
    return packing == Packing::gzip   ? 16 + MAX_WBITS
           : packing == Packing::zlib ? MAX_WBITS
                                      : -MAX_WBITS;
}

QByteArray packedAt(const QByteArray &plain, Packing packing, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBitsOf(packing), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound is the largest output for this input, so a single deflate call with Z_FINISH
    // can end the stream; if it does not, status is not Z_STREAM_END and the result is empty.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return status == Z_STREAM_END ? packed : QByteArray();
}

} // namespace

QByteArray packedBody(const QByteArray &plain, Packing packing)
{
    return packedAt(plain, packing, Z_DEFAULT_COMPRESSION);
}

QByteArray packedInLayers(const QByteArray &plain, int layers)
{
    // There are layers - 1 stored layers inside one tightly packed gzip: layers 3 gives two stored
    // layers, then one at the best level; layers 1 packs the plain body once.
    return packedAt(storedInLayers(plain, layers - 1), Packing::gzip, Z_BEST_COMPRESSION);
}

QByteArray storedInLayers(const QByteArray &body, int layers)
{
    QByteArray packed = body;
    for (int layer = 0; layer < layers; ++layer)
        packed = packedAt(packed, Packing::gzip, Z_NO_COMPRESSION);
    return packed;
}

QByteArray gzipAfterEmptyBlocks(const QByteArray &plain, qsizetype emptyBlocks)
{
    // A gzip head: deflate, no name, no time, from a Unix system.
    QByteArray packed = QByteArray::fromHex("1f8b0800000000000003");
    // An empty block with fixed codes is ten bits: not the last block, its
    // type (01) and the end-of-block code (seven zero bits). Four of them
    // fill five bytes, the one bit set in each at its second place.
    packed.append(QByteArray::fromHex("0208208000").repeated((emptyBlocks + 3) / 4));
    // The body in stored blocks, the last one marked so.
    constexpr qsizetype largestStored = 65535;
    // The do-while runs once even for an empty body, writing a final stored block of length zero,
    // since the stream needs a last block; 70000 bytes give 65535 in a non-final block, then 4465
    // in the final one.
    qsizetype at = 0;
    do {
        const qsizetype length = std::min(largestStored, plain.size() - at);
        char blockHead[5];
        // A whole byte: the last-block bit, stored type zero and padding, which fits because the
        // empty blocks end on a byte boundary.
        blockHead[0] = char(at + length == plain.size() ? 1 : 0);
        qToLittleEndian(quint16(length), blockHead + 1);
        // LEN then NLEN, its ones' complement, both little-endian.
        qToLittleEndian(quint16(~quint16(length)), blockHead + 3);
        packed.append(blockHead, sizeof blockHead);
        packed.append(plain.mid(at, length));
        at += length;
    } while (at < plain.size());
    // The trailer: the body's CRC-32 and its length.
    const uLong crc =
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(plain.constData()), uInt(plain.size()));
    char trailer[8];
    qToLittleEndian(quint32(crc), trailer);
    qToLittleEndian(quint32(plain.size()), trailer + 4);
    packed.append(trailer, sizeof trailer);
    return packed;
}

QByteArray unpackedCodingByCoding(const QByteArray &packed, const QByteArrayList &codings)
{
    QByteArray unpacked = packed;
    // Codings are listed in the order they were applied, so the last is undone first.
    for (auto coding = codings.crbegin(); coding != codings.crend(); ++coding) {
        ContentDecoder decoder({*coding});
        QByteArray out;
        if (!decoder.write(unpacked, out) || decoder.verdict() != ContentDecoder::Verdict::whole)
            return QByteArray();
        unpacked = std::move(out);
    }
    return unpacked;
}

QByteArray packedBomb(Packing packing, qint64 count, char byte, const QByteArray &head,
                      const QByteArray &tail)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBitsOf(packing), 9, Z_DEFAULT_STRATEGY)
        != Z_OK)
        return QByteArray();
    QByteArray packed;
    int status = Z_OK;
    // Grows packed by 64 KiB a round and goes on while deflate filled all the room, since a full
    // buffer may leave output pending; status keeps the last result.
    const auto pack = [&](const QByteArray &plain, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
        stream.avail_in = uInt(plain.size());
        do {
            constexpr qsizetype room = 64 * 1024;
            const qsizetype used = packed.size();
            packed.resize(used + room);
            stream.next_out = reinterpret_cast<Bytef *>(packed.data() + used);
            stream.avail_out = uInt(room);
            status = deflate(&stream, flush);
            packed.resize(packed.size() - qsizetype(stream.avail_out));
        } while (stream.avail_out == 0);
    };
    // A full flush leaves nothing behind to refer to: after one, each MiB of
    // copies packs to the same bytes. Packing them all would take a third of
    // a second for 64 MiB; two are packed, and the rest repeat the second.
    const QByteArray copies(1024 * 1024, byte);
    const qint64 wholeCopies = count / copies.size();
    // For count 3.5 MiB: wholeCopies 3, rest 512 KiB.
    const QByteArray rest = copies.first(qsizetype(count % copies.size()));
    pack(head, Z_FULL_FLUSH);
    QByteArray packedCopies;
    // packedCopies keeps the bytes of the last copy packed; with 64 whole copies two are packed
    // and 62 appended.
    for (qint64 copy = 0; copy < std::min<qint64>(wholeCopies, 2); ++copy) {
        const qsizetype before = packed.size();
        pack(copies, Z_FULL_FLUSH);
        packedCopies = packed.sliced(before);
    }
    if (wholeCopies > 2)
        packed.append(packedCopies.repeated(wholeCopies - 2));
    pack(rest, Z_NO_FLUSH);
    pack(tail, Z_FINISH);
    deflateEnd(&stream);
    // Only the Z_FINISH call can end the stream.
    if (status != Z_STREAM_END)
        return QByteArray();

    // The check zlib put after the stream covers only the copies it packed.
    const auto checkOfAll = [&](auto update, auto combine) {
        const auto checkOf = [&](uLong check, const QByteArray &data) {
            return update(check, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
        };
        const uLong start = update(0, nullptr, 0);
        const uLong ofCopies = checkOf(start, copies);
        uLong check = checkOf(start, head);
        for (qint64 copy = 0; copy < wholeCopies; ++copy)
            check = combine(check, ofCopies, z_off_t(copies.size()));
        return quint32(checkOf(checkOf(check, rest), tail));
    };
    char *const end = packed.data() + packed.size();
    if (packing == Packing::gzip) {
        // The gzip trailer is CRC-32 then the length modulo 2^32, little-endian; zlib ends in a
        // big-endian Adler-32; raw deflate has no trailer.
        qToLittleEndian(checkOfAll(crc32, crc32_combine), end - 8);
        qToLittleEndian(quint32(head.size() + count + tail.size()), end - 4);
    } else if (packing == Packing::zlib) {
        qToBigEndian(checkOfAll(adler32, adler32_combine), end - 4);
    }
    return packed;
}

QByteArray packableText(qsizetype size)
{
    QByteArray text(size, Qt::Uninitialized);
    // Xorshift from a fixed seed, so a size always gives the same letters.
    quint32 state = 88675123u;
    for (qsizetype at = 0; at < size; ++at) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        text[at] = char('a' + state % 26);
    }
    return text;
}

QByteArray textWithRuns(qsizetype size, qsizetype runLength)
{
    // Enough letters for the whole pieces plus one partial: size 10000, runs 1500 give 4 pieces of
    // 2500, from 5000 letters.
    const QByteArray letters = packableText(size / (1000 + runLength) * 1000 + 1000);
    const QByteArray run(runLength, ' ');
    QByteArray text;
    text.reserve(size);
    for (qsizetype at = 0; text.size() < size; at += 1000) {
        text.append(letters.mid(at, 1000));
        text.append(run);
    }
    text.truncate(size);
    return text;
}

} // namespace kestrio::test
