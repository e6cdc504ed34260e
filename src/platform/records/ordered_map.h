#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace kestrio::records {

// A map from text that keeps insertion order (JSON objects of records are
// written in that order). Equality ignores the order, as for any map.
template <class T> class OrderedMap {
public:
    using Entry = std::pair<QString, T>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry &e : entries)
            insert(e.first, e.second);
    }

    [[nodiscard]] qsizetype size() const { return qsizetype(m_entries.size()); }
    [[nodiscard]] bool isEmpty() const { return m_entries.empty(); }
    [[nodiscard]] bool contains(const QString &key) const { return find(key) != nullptr; }
    [[nodiscard]] const T *find(const QString &key) const
    {
        for (const Entry &e : m_entries) {
            if (e.first == key)
                return &e.second;
        }
        return nullptr;
    }
    [[nodiscard]] QStringList keys() const
    {
        QStringList out;
        for (const Entry &e : m_entries)
            out.append(e.first);
        return out;
    }

    // A new key goes last; an existing key keeps its place and takes the value.
    void insert(const QString &key, T value)
    {
        for (Entry &e : m_entries) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        m_entries.emplace_back(key, std::move(value));
    }
    void remove(const QString &key)
    {
        std::erase_if(m_entries, [&](const Entry &e) { return e.first == key; });
    }
    void clear() { m_entries.clear(); }

    [[nodiscard]] const_iterator begin() const { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const { return m_entries.end(); }

    friend bool operator==(const OrderedMap &a, const OrderedMap &b)
    {
        if (a.size() != b.size())
            return false;
        for (const Entry &e : a.m_entries) {
            const T *other = b.find(e.first);
            if (!other || !(*other == e.second))
                return false;
        }
        return true;
    }

private:
    std::vector<Entry> m_entries;
};

} // namespace kestrio::records
