#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace kestrio {

// Undoes the Content-Encoding of an answer's body, whole or a piece at a time:
// gzip (also named x-gzip) and deflate (the zlib format, or a bare deflate
// stream, which some servers send under that name), up to mostCodings of them
// in the reverse order of their listing; identity changes nothing. Each stream
// ends with its own check (a gzip stream with its CRC and length, a zlib
// stream with its Adler-32), so a body cut short tells, whatever framed it.
//
// A small body may unpack to anything, but past freeOutputBytes what all the
// stages have given together (the body's bytes and every stream between two
// codings) may not be more than largestRatio times the packed bytes read:
// Qt's rule for the answers it unpacks, held to the whole stack of codings so
// that each one does not get a free share of its own. Such a body is damaged,
// and the count stops within one step of the bound.
class ContentDecoder {
public:
    static constexpr qint64 freeOutputBytes = qint64(10) * 1024 * 1024;
    static constexpr qint64 largestRatio = 40;
    // The most that one step of unpacking writes (or takes in) before the bound
    // and the stop flag are looked at.
    static constexpr qsizetype outputStepBytes = 256 * 1024;
    // Other clients (curl, urllib3) take no more either: a longer stack serves
    // no answer but one that unpacks many times over.
    static constexpr qsizetype mostCodings = 5;

    enum class Verdict {
        whole,    // every stream reached its end, and nothing followed it
        cutShort, // a stream stopped before its end
        damaged,  // a stream is broken, or bytes follow its end
    };

    // The codings a Content-Encoding header lists, in its order, lowered and
    // with identity left out: empty for a plain body.
    [[nodiscard]] static QByteArrayList codings(QByteArrayView contentEncoding);
    // Whether a coding (as codings() gives it) is one this class undoes.
    [[nodiscard]] static bool undoes(QByteArrayView coding);
    // Why a body in these codings (as codings() gives them) cannot be undone:
    // one of them is not undone here, or there are more than mostCodings of
    // them. Empty when it can.
    [[nodiscard]] static QString refusal(const QByteArrayList &codings);

    // Codings that refusal() refuses make the body damaged from the start.
    // Once stop (when given) is set, the next step gives up instead: the body
    // is damaged, abandoned.
    explicit ContentDecoder(const QByteArrayList &codings, const std::atomic_bool *stop = nullptr);
    ~ContentDecoder();
    ContentDecoder(ContentDecoder &&) noexcept;
    ContentDecoder &operator=(ContentDecoder &&) noexcept;
    ContentDecoder(const ContentDecoder &) = delete;
    ContentDecoder &operator=(const ContentDecoder &) = delete;

    // Unpacks the next piece of the body and appends what it gives to out.
    // False once the body is damaged; nothing more is taken after that.
    bool write(QByteArrayView packed, QByteArray &out);
    // The body as far as it has been written; after its last piece, whether
    // it was whole. A body of no bytes at all is whole: nothing was packed.
    [[nodiscard]] Verdict verdict() const;
    // What is wrong with a damaged body, for the console.
    [[nodiscard]] QString errorString() const { return m_error; }
    // What all the stages have given together so far: the count the bound holds.
    [[nodiscard]] qint64 unpackedBytes() const { return m_unpacked; }

private:
    struct Stage;

    bool fail(const QString &error);
    bool fail(const Stage &stage, QStringView error);

    // In the order they are undone: the last coding listed first.
    std::vector<std::unique_ptr<Stage>> m_stages;
    const std::atomic_bool *m_stop = nullptr;
    // Taken in by the outermost stage; counted here, since inflateReset
    // starts zlib's own count again with each gzip member.
    qint64 m_packedRead = 0;
    qint64 m_unpacked = 0;
    bool m_anyInput = false;
    bool m_damaged = false;
    QString m_error;
};

} // namespace kestrio
