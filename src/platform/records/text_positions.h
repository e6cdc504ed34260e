#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kestrio {

// A number per text, found by the address and length of its characters:
// texts read from a large answer are mostly shared strings, and a flat table
// of a few words per entry stays in the cache where a hash of the texts'
// contents would not. The caller keeps every inserted text alive (so that
// its characters' address cannot be reused by another text) and looks up by
// contents when this finds nothing.
class TextPositions {
public:
    static constexpr qsizetype none = -1;

    TextPositions()
        : m_slots(64)
    {
    }

    [[nodiscard]] qsizetype find(const QString &text) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = slotOf(text.constData()) & mask;; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (!slot.data)
                return none;
            if (slot.data == text.constData() && slot.size == text.size())
                return slot.position;
        }
    }

    void insert(const QString &text, qsizetype position)
    {
        if (2 * (m_used + 1) > qsizetype(m_slots.size()))
            grow();
        place(Slot{text.constData(), text.size(), position});
        ++m_used;
    }

private:
    struct Slot {
        const QChar *data = nullptr;
        qsizetype size = 0;
        qsizetype position = none;
    };

    static size_t slotOf(const QChar *data)
    {
        return size_t((quintptr(data) >> 3) * 0x9E3779B97F4A7C15ull >> 20);
    }

    void place(const Slot &slot)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = slotOf(slot.data) & mask;
        while (m_slots[i].data)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot &slot : old) {
            if (slot.data)
                place(slot);
        }
    }

    std::vector<Slot> m_slots;
    qsizetype m_used = 0;
};

} // namespace kestrio
