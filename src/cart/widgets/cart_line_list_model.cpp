/*
 * Turns cart entries or custom requests into keyed rows, each keyed by its id and holding the
 * whole value, and reads a value back from an index through ValueRole.
 */
#include "cart/widgets/cart_line_list_model.h"

namespace kestrio {

namespace {

template <typename T> QList<KeyedListModel::Row> rowsOf(const QList<T> &lines)
{
    QList<KeyedListModel::Row> rows;
    rows.reserve(lines.size());
    for (const T &line : lines)
        rows.append({line.id, QVariant::fromValue(line)});
    return rows;
}

} // namespace

void CartLineListModel::setEntries(const QList<CartEntry> &entries, bool fresh)
{
    // With fresh the rows go through resetRows as a new list; otherwise setRows is given them.
    fresh ? resetRows(rowsOf(entries)) : setRows(rowsOf(entries));
}

void CartLineListModel::setCustomRequests(const QList<CartCustomRequest> &requests, bool fresh)
{
    fresh ? resetRows(rowsOf(requests)) : setRows(rowsOf(requests));
}

CartEntry CartLineListModel::entryAt(const QModelIndex &index)
{
    return index.data(ValueRole).value<CartEntry>();
}

CartCustomRequest CartLineListModel::customRequestAt(const QModelIndex &index)
{
    return index.data(ValueRole).value<CartCustomRequest>();
}

} // namespace kestrio
