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
    return packing == Packing::gzip   ? 16 + MAX_WBITS
           : packing == Packing::zlib ? MAX_WBITS
                                      : -MAX_WBITS;
}

QByteArray packedAt(const QByteArray &plain, Packing packing, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBitsOf(packing), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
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
    qsizetype at = 0;
    do {
        const qsizetype length = std::min(largestStored, plain.size() - at);
        char blockHead[5];
        blockHead[0] = char(at + length == plain.size() ? 1 : 0);
        qToLittleEndian(quint16(length), blockHead + 1);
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
    pack(head, Z_NO_FLUSH);
    const QByteArray copies(1024 * 1024, byte);
    for (qint64 left = count; left > 0; left -= copies.size())
        pack(left < copies.size() ? copies.first(left) : copies, Z_NO_FLUSH);
    pack(tail, Z_FINISH);
    deflateEnd(&stream);
    return status == Z_STREAM_END ? packed : QByteArray();
}

QByteArray packableText(qsizetype size)
{
    QByteArray text(size, Qt::Uninitialized);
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
