/*
 * Flattens material groups into view rows: a head for each group, followed by one row per cylinder
 * while that group is open. The new list goes through the keyed base, so the current row and
 * selection follow their keys. A head's key is its material number and a cylinder's key is its
 * order identifier. Display and accessible text come from the row's group or cylinder.
 */
#include "stock_management/widgets/stock_card_list_model.h"

#include "l10n/s.h"
#include "stock_management/widgets/stock_accessible_text.h"

namespace kestrio {

void StockCardListModel::setGroups(QList<StockManagementMaterialGroup> groups)
{
    // The same size and the same shared data mean the list already shown, so nothing is rebuilt.
    if (groups.size() == m_groups.size() && groups.constData() == m_groups.constData())
        return;
    QList<Row> rows;
    rows.reserve(groups.size());
    for (int g = 0; g < groups.size(); ++g) {
        rows.append(Row{g, -1});
        if (groups.at(g).expanded) {
            for (int i = 0; i < groups.at(g).products.size(); ++i)
                rows.append(Row{g, i});
        }
    }
    // Reads keys from the new lists, which the swap installs only later.
    const auto keyOf = [&groups, &rows](qsizetype row) {
        const Row &at = rows.at(row);
        const StockManagementMaterialGroup &group = groups.at(at.group);
        return at.item < 0 ? Key{false, group.materialNumber}
                           : Key{true, group.products.at(at.item).uniqueOrderId()};
    };
    replaceRows(rows.size(), keyOf, [this, &groups, &rows] {
        m_groups = std::move(groups);
        m_rows = std::move(rows);
    });
}

bool StockCardListModel::endsCard(int row) const
{
    // A row ends its card when it is the last row or when the next row is a head. With A open on
    // two cylinders and B closed, the rows are A, A0, A1, B, and both A1 and B end their cards.
    return row + 1 >= m_rows.size() || m_rows.at(row + 1).item < 0;
}

StockKeyedModel::Key StockCardListModel::keyAt(qsizetype row) const
{
    const Row &at = m_rows.at(row);
    const StockManagementMaterialGroup &group = m_groups.at(at.group);
    if (at.item < 0)
        return {false, group.materialNumber};
    return {true, group.products.at(at.item).uniqueOrderId()};
}

QVariant StockCardListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &at = m_rows.at(index.row());
    const StockManagementMaterialGroup &group = m_groups.at(at.group);
    switch (role) {
    case Qt::DisplayRole:
        return at.item < 0 ? group.name : group.products.at(at.item).name();
    case Qt::AccessibleTextRole:
        return at.item < 0 ? stockAccessibleText(group) : stockAccessibleText(group.products.at(at.item));
    default:
        return {};
    }
}

} // namespace kestrio
