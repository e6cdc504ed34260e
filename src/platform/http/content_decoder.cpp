#include "platform/http/content_decoder.h"

#include <QStringBuilder>

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace kestrio {

struct ContentDecoder::Stage {
    explicit Stage(QByteArray codingName)
        : coding(std::move(codingName))
        , gzip(coding == "gzip" || coding == "x-gzip")
    {
    }
    ~Stage()
    {
        if (initialised)
            inflateEnd(&stream);
    }
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

    QByteArray coding;
    bool gzip;
    // zlib keeps a pointer back to the stream: the stage never moves.
    z_stream stream{};
    bool initialised = false;
    // The stream's end (and its check) has been read.
    bool ended = false;
    // deflate: the first byte, held until the second tells a zlib head from a
    // bare deflate stream.
    QByteArray held;
};

namespace {

// The two bytes of a zlib head: deflate with a window of at most 32 KiB and a
// check over both bytes. A bare deflate stream rarely starts like that.
bool isZlibHead(unsigned char first, unsigned char second)
{
    return (first & 0x0f) == Z_DEFLATED && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0;
}

} // namespace

QByteArrayList ContentDecoder::codings(QByteArrayView contentEncoding)
{
    QByteArrayList found;
    for (const QByteArray &part : contentEncoding.toByteArray().split(',')) {
        const QByteArray coding = part.trimmed().toLower();
        if (!coding.isEmpty() && coding != "identity")
            found.append(coding);
    }
    return found;
}

bool ContentDecoder::undoes(QByteArrayView coding)
{
    return coding == "gzip" || coding == "x-gzip" || coding == "deflate";
}

QString ContentDecoder::refusal(const QByteArrayList &codings)
{
    if (codings.size() > mostCodings)
        return u"the body is packed in " % QString::number(codings.size()) % u" codings, more than the "
               % QString::number(mostCodings) % u" taken";
    for (const QByteArray &coding : codings) {
        if (!undoes(coding))
            return u"the body is packed in " % QString::fromLatin1(coding) % u", which was not asked for";
    }
    return QString();
}

ContentDecoder::ContentDecoder(const QByteArrayList &codings, const std::atomic_bool *stop)
    : m_stop(stop)
{
    if (QString why = refusal(codings); !why.isEmpty()) {
        fail(why);
        return;
    }
    for (auto it = codings.crbegin(); it != codings.crend(); ++it)
        m_stages.push_back(std::make_unique<Stage>(*it));
}

ContentDecoder::~ContentDecoder() = default;
ContentDecoder::ContentDecoder(ContentDecoder &&) noexcept = default;
ContentDecoder &ContentDecoder::operator=(ContentDecoder &&) noexcept = default;

bool ContentDecoder::fail(const QString &error)
{
    m_damaged = true;
    m_error = error;
    return false;
}

bool ContentDecoder::fail(const Stage &stage, QStringView error)
{
    return fail(QString::fromLatin1(stage.coding) % u": " % error);
}

bool ContentDecoder::write(QByteArrayView packed, QByteArray &out)
{
    if (m_damaged)
        return false;
    if (packed.isEmpty())
        return true;
    m_anyInput = true;
    if (m_stages.empty()) {
        out.append(packed);
        return true;
    }

    QByteArray between;
    QByteArrayView piece = packed;
    for (size_t index = 0; index < m_stages.size(); ++index) {
        Stage &stage = *m_stages[index];
        const bool outermost = index == 0;
        const bool last = index + 1 == m_stages.size();
        QByteArray next;
        QByteArray &target = last ? out : next;

        if (!stage.initialised) {
            int windowBits = 16 + MAX_WBITS; // gzip only
            if (!stage.gzip) {
                if (stage.held.size() + piece.size() < 2) {
                    stage.held.append(piece);
                    return true;
                }
                QByteArray head = stage.held;
                head.append(piece.first(2 - stage.held.size()));
                windowBits = isZlibHead(uchar(head[0]), uchar(head[1])) ? MAX_WBITS : -MAX_WBITS;
            }
            if (inflateInit2(&stage.stream, windowBits) != Z_OK)
                return fail(stage, u"cannot start the decoder");
            stage.initialised = true;
            if (!stage.held.isEmpty()) {
                QByteArray joined = std::exchange(stage.held, QByteArray());
                joined.append(piece);
                between = std::move(joined);
                piece = between;
            }
        }

        const char *at = piece.data();
        qsizetype left = piece.size();
        stage.stream.avail_in = 0;
        bool outputFull = false;
        for (;;) {
            // At most a step of input at a time too: a stream of empty blocks
            // takes time and gives nothing out.
            if (stage.stream.avail_in == 0 && left > 0) {
                const qsizetype slice = std::min(left, outputStepBytes);
                stage.stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(at));
                stage.stream.avail_in = uInt(slice);
                at += slice;
                left -= slice;
            }
            if (stage.ended) {
                if (stage.stream.avail_in == 0)
                    break;
                // A gzip body may hold several members one after the other;
                // anything else after the end is not part of the answer.
                if (!stage.gzip || *stage.stream.next_in != 0x1f)
                    return fail(stage, u"bytes after the end of the stream");
                if (inflateReset(&stage.stream) != Z_OK)
                    return fail(stage, u"cannot start the decoder");
                stage.ended = false;
            }
            if (stage.stream.avail_in == 0 && !outputFull)
                break;
            if (m_stop && m_stop->load(std::memory_order_relaxed))
                return fail(QStringLiteral("abandoned"));

            // Room for several times the input (packed text grows about
            // tenfold), the buffer grown by doubling; but at most a step at a
            // time, so that the bound below is checked before much more than
            // it has come out.
            const qsizetype want =
                std::clamp(qsizetype(stage.stream.avail_in) * 4, qsizetype(4096), outputStepBytes);
            const qsizetype used = target.size();
            if (target.capacity() - used < want)
                target.reserve(std::max(used + want, target.capacity() * 2));
            const qsizetype room = std::min(target.capacity() - used, outputStepBytes);
            target.resize(used + room);
            stage.stream.next_out = reinterpret_cast<Bytef *>(target.data() + used);
            stage.stream.avail_out = uInt(room);
            const uInt inputBefore = stage.stream.avail_in;
            const int status = inflate(&stage.stream, Z_NO_FLUSH);
            const qsizetype given = room - qsizetype(stage.stream.avail_out);
            target.resize(used + given);
            outputFull = stage.stream.avail_out == 0;
            if (outermost)
                m_packedRead += inputBefore - stage.stream.avail_in;
            m_unpacked += given;
            if (m_unpacked > freeOutputBytes && m_unpacked > largestRatio * m_packedRead)
                return fail(stage, QString(u"the body unpacks to too much for its size, over "
                                           % QString::number(largestRatio) % u" times its packed bytes past "
                                           % QString::number(freeOutputBytes / (1024 * 1024)) % u" MiB"));
            switch (status) {
            case Z_STREAM_END:
                stage.ended = true;
                break;
            case Z_OK:
            case Z_BUF_ERROR: // no progress without more input
                break;
            case Z_NEED_DICT:
                return fail(stage, u"the stream needs a preset dictionary");
            case Z_MEM_ERROR:
                return fail(stage, u"out of memory");
            default:
                return fail(stage, stage.stream.msg ? QString::fromLatin1(stage.stream.msg)
                                                    : QStringLiteral("damaged data"));
            }
        }
        stage.stream.next_in = nullptr;
        stage.stream.avail_in = 0;

        if (last)
            break;
        between = std::move(next);
        piece = between;
        if (piece.isEmpty())
            break;
    }
    return true;
}

ContentDecoder::Verdict ContentDecoder::verdict() const
{
    if (m_damaged)
        return Verdict::damaged;
    if (!m_anyInput)
        return Verdict::whole;
    for (const auto &stage : m_stages) {
        if (!stage->ended)
            return Verdict::cutShort;
    }
    return Verdict::whole;
}

} // namespace kestrio
