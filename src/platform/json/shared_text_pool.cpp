/*
 * Interns UTF-8 byte sequences in an open-addressed hash table. Each slot stores a view of the
 * caller's bytes next to the decoded QString, so a repeated text is decoded once. entry() tries
 * the last hit first, then probes linearly from the hash. Filling an empty slot may trigger
 * grow(), which doubles the table and reinserts every taken slot.
 */
#include "platform/json/shared_text_pool.h"

#include "platform/json/exact_utf8.h"
#include "platform/json/short_bytes.h"

#include <cstring>

namespace kestrio {

SharedTextPool::SharedTextPool()
    : m_entries(16)
{
}

// Chunks are copied with memcpy, so the data need not be aligned; the last chunk is zero-padded.
quint64 SharedTextPool::hashOf(QByteArrayView bytes)
{
    // Eight bytes at a time, each step multiplied through; the texts are short.
    quint64 hash = quint64(bytes.size()) * 0x9E3779B97F4A7C15ull;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        quint64 chunk = 0;
        const size_t n = size_t(std::min<qsizetype>(left, 8));
        std::memcpy(&chunk, data, n);
        hash = (hash ^ chunk) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
        data += n;
        left -= qsizetype(n);
    }
    return hash ^ (hash >> 29);
}

SharedTextPool::Shared &SharedTextPool::entry(QByteArrayView utf8)
{
    if (m_last && sameBytes(m_last->raw, utf8))
        return m_last->shared;
    const quint64 hash = hashOf(utf8);
    const size_t mask = m_entries.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
        Entry &slot = m_entries[i];
        if (slot.raw.isNull()) {
            bool ascii = true;
            for (const char c : utf8)
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            slot.hash = hash;
            // A view that is not null marks the slot taken, also for "".
            slot.raw = utf8.isNull() ? QByteArrayView("", 0) : utf8;
            if (!utf8.isEmpty())
                slot.shared.text = ascii ? QString::fromLatin1(utf8) : exactUtf8(utf8);
            // Checked after the slot is filled. With 16 slots the ninth text gives 18 > 16, so the
            // table doubles, and the lookup is repeated because the slot has moved.
            if (++m_used * 2 > qsizetype(m_entries.size())) {
                grow();
                return entry(utf8);
            }
            m_last = &slot;
            return slot.shared;
        }
        if (slot.hash == hash && sameBytes(slot.raw, utf8)) {
            m_last = &slot;
            return slot.shared;
        }
    }
}

void SharedTextPool::grow()
{
    std::vector<Entry> old(m_entries.size() * 2);
    old.swap(m_entries);
    const size_t mask = m_entries.size() - 1;
    for (Entry &entry : old) {
        if (entry.raw.isNull())
            continue;
        size_t i = size_t(entry.hash) & mask;
        while (!m_entries[i].raw.isNull())
            i = (i + 1) & mask;
        m_entries[i] = std::move(entry);
    }
    // Pointers into the replaced vector no longer hold.
    m_last = nullptr;
}

} // namespace kestrio
