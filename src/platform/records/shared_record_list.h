#pragma once

#include <QHashFunctions>
#include <QList>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

namespace kestrio {

// A read-only list of immutable records that share one store: a filtered,
// sorted or otherwise picked list holds positions into the store, never
// copies of the records, so lists of tens of thousands of records are
// narrowed and reordered by moving integers. Replacing a record keeps the
// store as it is and lays the new record over that slot for this list only.
//
// Compares element by element, like a QList of the records.
template <typename T> class SharedRecordList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T *;
        using reference = const T &;

        const_iterator() = default;
        const_iterator(const SharedRecordList *list, qsizetype at)
            : m_list(list)
            , m_at(at)
        {
        }

        reference operator*() const { return m_list->at(m_at); }
        pointer operator->() const { return &m_list->at(m_at); }
        reference operator[](difference_type n) const { return m_list->at(m_at + n); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_at;
            return was;
        }
        const_iterator &operator--()
        {
            --m_at;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator was = *this;
            --m_at;
            return was;
        }
        const_iterator &operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        const_iterator &operator-=(difference_type n)
        {
            m_at -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b)
        {
            return a.m_at - b.m_at;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b)
        {
            return a.m_at <=> b.m_at;
        }

    private:
        const SharedRecordList *m_list = nullptr;
        qsizetype m_at = 0;
    };
    using iterator = const_iterator;
    using value_type = T;
    using size_type = qsizetype;

    SharedRecordList() = default;
    explicit SharedRecordList(QList<T> records)
        : m_store(std::make_shared<const QList<T>>(std::move(records)))
        , m_count(m_store->size())
    {
    }
    SharedRecordList(std::initializer_list<T> records)
        : SharedRecordList(QList<T>(records))
    {
    }

    [[nodiscard]] qsizetype size() const { return m_count; }
    [[nodiscard]] qsizetype count() const { return m_count; }
    [[nodiscard]] bool isEmpty() const { return m_count == 0; }

    [[nodiscard]] const T &at(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < m_count);
        const qsizetype slot = slotAt(i);
        if (m_overlay) {
            if (const T *laid = laidOver(slot))
                return *laid;
        }
        return m_store->at(slot);
    }
    [[nodiscard]] const T &operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] const T &first() const { return at(0); }
    [[nodiscard]] const T &last() const { return at(m_count - 1); }

    [[nodiscard]] const_iterator begin() const { return const_iterator(this, 0); }
    [[nodiscard]] const_iterator end() const { return const_iterator(this, m_count); }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    [[nodiscard]] const_iterator cend() const { return end(); }

    // Where element i stands in the store the list was first made from: the
    // same record keeps its slot through every pick and replacement, so
    // per-record data computed once (search texts, sort ranks) is looked up
    // by it.
    [[nodiscard]] qsizetype slotAt(qsizetype i) const { return m_slots ? m_slots->at(i) : m_offset + i; }
    // The store itself: data kept per slot belongs to one store (a weak
    // reference to it keeps another from taking its address).
    [[nodiscard]] const std::shared_ptr<const QList<T>> &store() const { return m_store; }
    // Element i is the store's own record, not one laid over its slot for this list.
    [[nodiscard]] bool isStoreRecord(qsizetype i) const
    {
        return !m_overlay || laidOver(slotAt(i)) == nullptr;
    }

    // Elements [from, from + length), sharing the records.
    [[nodiscard]] SharedRecordList mid(qsizetype from, qsizetype length) const
    {
        Q_ASSERT(from >= 0 && length >= 0 && from + length <= m_count);
        SharedRecordList result = *this;
        result.m_count = length;
        if (m_slots) {
            result.m_slots = std::make_shared<const QList<qsizetype>>(m_slots->mid(from, length));
            result.m_offset = 0;
        } else {
            result.m_offset = m_offset + from;
        }
        return result;
    }

    // The elements at these indexes of this list, in this order, sharing the records.
    [[nodiscard]] SharedRecordList picked(const QList<qsizetype> &indexes) const
    {
        bool whole = indexes.size() == m_count;
        for (qsizetype i = 0; whole && i < indexes.size(); ++i)
            whole = indexes.at(i) == i;
        if (whole)
            return *this;
        QList<qsizetype> slots(indexes.size());
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            Q_ASSERT(indexes.at(i) >= 0 && indexes.at(i) < m_count);
            slots[i] = slotAt(indexes.at(i));
        }
        SharedRecordList result = *this;
        result.m_slots = std::make_shared<const QList<qsizetype>>(std::move(slots));
        result.m_offset = 0;
        result.m_count = indexes.size();
        return result;
    }

    // The same; on a list that is its store from the start the indexes are
    // the slots, so they are taken over instead of copied.
    [[nodiscard]] SharedRecordList picked(QList<qsizetype> &&indexes) const
    {
        if (m_slots || m_offset != 0 || indexes.size() == m_count)
            return picked(std::as_const(indexes));
        SharedRecordList result = *this;
        result.m_count = indexes.size();
        result.m_slots = std::make_shared<const QList<qsizetype>>(std::move(indexes));
        return result;
    }

    // A copy in which the records at these indexes are replaced. A
    // replacement belongs to the element's slot: lists picked from the
    // result keep it, lists picked before do not see it.
    [[nodiscard]] SharedRecordList replaced(const QList<std::pair<qsizetype, T>> &replacements) const
    {
        if (replacements.isEmpty())
            return *this;
        QList<std::pair<qsizetype, T>> overlay = m_overlay ? *m_overlay : QList<std::pair<qsizetype, T>>();
        for (const auto &[index, record] : replacements) {
            const qsizetype slot = slotAt(index);
            const auto found =
                std::lower_bound(overlay.begin(), overlay.end(), slot,
                                 [](const auto &entry, qsizetype s) { return entry.first < s; });
            if (found != overlay.end() && found->first == slot)
                found->second = record;
            else
                overlay.insert(found, {slot, record});
        }
        SharedRecordList result = *this;
        result.m_overlay = std::make_shared<const QList<std::pair<qsizetype, T>>>(std::move(overlay));
        return result;
    }

    [[nodiscard]] QList<T> toList() const
    {
        if (!m_slots && !m_overlay && m_store && m_offset == 0 && m_count == m_store->size())
            return *m_store;
        QList<T> result;
        result.reserve(m_count);
        for (const T &record : *this)
            result.append(record);
        return result;
    }

    // The very same elements (shared store, slots and replacements): equal
    // without comparing a record.
    [[nodiscard]] bool sameData(const SharedRecordList &other) const
    {
        return m_count == other.m_count && m_store == other.m_store && m_overlay == other.m_overlay
               && (m_count == 0
                   || (m_slots ? m_slots == other.m_slots : (!other.m_slots && m_offset == other.m_offset)));
    }

    friend bool operator==(const SharedRecordList &a, const SharedRecordList &b)
    {
        if (a.m_count != b.m_count)
            return false;
        if (a.sameData(b))
            return true;
        const bool sameStore = a.m_store == b.m_store;
        for (qsizetype i = 0; i < a.m_count; ++i) {
            // A slot of one store holds one record unless a list laid another over it.
            if (sameStore && a.slotAt(i) == b.slotAt(i) && !a.laidOver(a.slotAt(i))
                && !b.laidOver(b.slotAt(i)))
                continue;
            if (!(a.at(i) == b.at(i)))
                return false;
        }
        return true;
    }

private:
    const T *laidOver(qsizetype slot) const
    {
        if (!m_overlay)
            return nullptr;
        const auto found = std::lower_bound(m_overlay->cbegin(), m_overlay->cend(), slot,
                                            [](const auto &entry, qsizetype s) { return entry.first < s; });
        return found != m_overlay->cend() && found->first == slot ? &found->second : nullptr;
    }

    std::shared_ptr<const QList<T>> m_store;
    // Store slots of the elements; none: the run [m_offset, m_offset + m_count).
    std::shared_ptr<const QList<qsizetype>> m_slots;
    // Records that replace store slots for this list, by slot.
    std::shared_ptr<const QList<std::pair<qsizetype, T>>> m_overlay;
    qsizetype m_offset = 0;
    qsizetype m_count = 0;
};

template <typename T> size_t qHash(const SharedRecordList<T> &list, size_t seed = 0)
{
    size_t hash = seed;
    for (const T &record : list)
        hash = qHash(record, hash);
    return hash;
}

} // namespace kestrio
