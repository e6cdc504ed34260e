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

    // The shared text of these bytes, made on first sight.
    const QString &text(QByteArrayView utf8);

private:
    struct Entry {
        quint64 hash = 0;
        QByteArrayView raw;
        QString text;
    };

    static quint64 hashOf(QByteArrayView bytes);
    void grow();

    // Open addressing, linear probing; the size a power of two at most half full.
    std::vector<Entry> m_entries;
    qsizetype m_used = 0;
    // The last text given, tried first: values often repeat from one object
    // to the next.
    const Entry *m_last = nullptr;
};

} // namespace kestrio
