#pragma once

#include <QList>

#include <utility>

namespace kestrio {

// A list that compares element by element, so that two selections with equal
// elements in equal order count as one value.
template <typename T> class ComparableIndexObjectEqualityList {
public:
    ComparableIndexObjectEqualityList() = default;
    explicit ComparableIndexObjectEqualityList(QList<T> list)
        : m_list(std::move(list))
    {
    }

    [[nodiscard]] const QList<T> &list() const { return m_list; }

    bool operator==(const ComparableIndexObjectEqualityList &other) const
    {
        if (m_list.size() != other.m_list.size())
            return false;
        for (qsizetype i = 0; i < m_list.size(); ++i) {
            if (!(m_list.at(i) == other.m_list.at(i)))
                return false;
        }
        return true;
    }

private:
    QList<T> m_list;
};

} // namespace kestrio
