#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace kestrio {

// Plain UTF-8 texts (as JsonCursor::readPlainString gives them) to one shared
// QString per distinct byte sequence, so that a large answer repeating a few
// thousand values holds each once. The bytes must outlive the pool.
class SharedTextPool {
public:
    SharedTextPool();

    static constexpr quint32 noNumber = ~quint32(0);

    // What the pool keeps per distinct text: the text, and a number that its
    // user may note with it (noNumber until then).
    struct Shared {
        QString text;
        quint32 number = noNumber;
    };

    // The entry of these bytes, made on first sight; valid until the next call.
    Shared &entry(QByteArrayView utf8);
    // The shared text of these bytes, made on first sight.
    const QString &text(QByteArrayView utf8) { return entry(utf8).text; }

private:
    struct Entry {
        quint64 hash = 0;
        QByteArrayView raw;
        Shared shared;
    };

    static quint64 hashOf(QByteArrayView bytes);
    void grow();

    // Open addressing, linear probing; the size a power of two at most half full.
    std::vector<Entry> m_entries;
    qsizetype m_used = 0;
    // The last text given, tried first: values often repeat from one object
    // to the next.
    Entry *m_last = nullptr;
};

} // namespace kestrio
