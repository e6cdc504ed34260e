#pragma once

#include "stock_management/model/stock_management_product.h"

#include <QList>
#include <QString>

#include <iterator>

namespace kestrio {

// Stocked items picked out of a shared list by position, in a given order.
// A search over tens of thousands of items publishes only the positions:
// the items (each holding a shared record) are neither copied nor counted.
class StockProductSelection {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = StockManagementProduct;
        using difference_type = qsizetype;
        using pointer = const StockManagementProduct *;
        using reference = const StockManagementProduct &;

        const_iterator() = default;
        const_iterator(const StockManagementProduct *store, const qsizetype *positions, qsizetype index)
            : m_store(store)
            , m_positions(positions)
            , m_index(index)
        {
        }
        reference operator*() const { return m_store[m_positions ? m_positions[m_index] : m_index]; }
        pointer operator->() const { return &**this; }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_index;
            return was;
        }
        bool operator==(const const_iterator &other) const { return m_index == other.m_index; }

    private:
        const StockManagementProduct *m_store = nullptr;
        const qsizetype *m_positions = nullptr;
        qsizetype m_index = 0;
    };

    StockProductSelection() = default;
    // The whole list, in its order (implicit: a list is a selection of itself).
    StockProductSelection(QList<StockManagementProduct> all);
    // The store's items at these positions, in this order.
    StockProductSelection(QList<StockManagementProduct> store, QList<qsizetype> positions);

    [[nodiscard]] qsizetype size() const { return m_picked ? m_positions.size() : m_store.size(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] qsizetype positionAt(qsizetype i) const { return m_picked ? m_positions.at(i) : i; }
    [[nodiscard]] const StockManagementProduct &at(qsizetype i) const { return m_store.at(positionAt(i)); }
    [[nodiscard]] const StockManagementProduct &operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] const StockManagementProduct &first() const { return at(0); }
    [[nodiscard]] const StockManagementProduct &last() const { return at(size() - 1); }
    [[nodiscard]] const_iterator begin() const
    {
        return {m_store.constData(), m_picked ? m_positions.constData() : nullptr, 0};
    }
    [[nodiscard]] const_iterator end() const { return {nullptr, nullptr, size()}; }

    // The list the items are picked from.
    [[nodiscard]] const QList<StockManagementProduct> &store() const { return m_store; }
    // The very same picks of the very same store (nothing compared item by item).
    [[nodiscard]] bool sharesPicksWith(const StockProductSelection &other) const;
    [[nodiscard]] QList<StockManagementProduct> toList() const;
    // Each item selected exactly when wanted(item) says so. Unchanged it is
    // this selection; else the items are copied into a list of their own.
    template <typename Wanted>
    [[nodiscard]] StockProductSelection withSelectedWhere(const Wanted &wanted) const
    {
        qsizetype i = 0;
        for (; i < size() && at(i).selected() == bool(wanted(at(i))); ++i) {
        }
        if (i == size())
            return *this;
        QList<StockManagementProduct> items = toList();
        for (; i < items.size(); ++i) {
            const bool selected = wanted(items.at(i));
            if (items.at(i).selected() != selected)
                items[i] = items.at(i).withSelected(selected);
        }
        return StockProductSelection(std::move(items));
    }

    bool operator==(const StockProductSelection &other) const;

private:
    QList<StockManagementProduct> m_store;
    QList<qsizetype> m_positions;
    // The positions apply; else the store is taken whole.
    bool m_picked = false;
};

} // namespace kestrio
