/*
 * Holds a store list and, once picked, a list of positions into it. Size, indexing and iteration
 * go through the positions. Equality avoids reading items wherever the stores or picks are shared.
 */
#include "stock_management/model/stock_product_selection.h"

namespace kestrio {

StockProductSelection::StockProductSelection(QList<StockManagementProduct> all)
    : m_store(std::move(all))
{
}

StockProductSelection::StockProductSelection(QList<StockManagementProduct> store, QList<qsizetype> positions)
    : m_store(std::move(store))
    , m_positions(std::move(positions))
    , m_picked(true)
{
}

bool StockProductSelection::sharesPicksWith(const StockProductSelection &other) const
{
    // The same buffer and size mean the same shared store, and a whole-store selection needs
    // nothing more.
    if (m_store.constData() != other.m_store.constData() || m_store.size() != other.m_store.size()
        || m_picked != other.m_picked)
        return false;
    return !m_picked
           || (m_positions.constData() == other.m_positions.constData()
               && m_positions.size() == other.m_positions.size());
}

QList<StockManagementProduct> StockProductSelection::toList() const
{
    if (!m_picked)
        return m_store;
    QList<StockManagementProduct> items;
    items.reserve(m_positions.size());
    for (const qsizetype at : m_positions)
        items.append(m_store.at(at));
    return items;
}

bool StockProductSelection::operator==(const StockProductSelection &other) const
{
    // Differing counts settle it before any item is read.
    if (size() != other.size())
        return false;
    if (sharesPicksWith(other))
        return true;
    // Picks of one store: equal positions are equal items, read no item.
    const bool sameStore =
        m_store.constData() == other.m_store.constData() && m_store.size() == other.m_store.size();
    // Example: two picks of one store at positions [3,5] and [3,7]. Index 0 is passed by position
    // alone, and index 1 compares store items 5 and 7.
    for (qsizetype i = 0; i < size(); ++i) {
        if (sameStore && positionAt(i) == other.positionAt(i))
            continue;
        if (!(at(i) == other.at(i)))
            return false;
    }
    return true;
}

} // namespace kestrio
