#include "support/packed_body.h"

#include <zlib.h>

namespace kestrio::test {

QByteArray packedBody(const QByteArray &plain, Packing packing)
{
    const int windowBits = packing == Packing::gzip   ? 16 + MAX_WBITS
                           : packing == Packing::zlib ? MAX_WBITS
                                                      : -MAX_WBITS;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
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

} // namespace kestrio::test
