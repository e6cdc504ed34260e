/*
 * Carries out row replacement for keyed list models. When every new row keeps the key now at its
 * place, it only swaps the data and reports all rows changed. Otherwise it reports a layout change
 * and moves each persistent index to the row that now holds its key.
 */
#include "stock_management/widgets/stock_keyed_model.h"

#include <QList>

namespace kestrio {

int StockKeyedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(count());
}

void StockKeyedModel::replaceRows(qsizetype newCount, const std::function<Key(qsizetype)> &newKey,
                                  const std::function<void()> &swap,
                                  const std::function<bool(qsizetype)> &sameRecord)
{
    const qsizetype before = count();
    bool sameRows = before == newCount;
    // Stops at the first row whose record and key both differ; a list of another length never
    // counts as the same rows.
    for (qsizetype row = 0; sameRows && row < newCount; ++row)
        sameRows = (sameRecord && sameRecord(row)) || keyAt(row) == newKey(row);
    if (sameRows) {
        swap();
        if (newCount > 0)
            Q_EMIT dataChanged(index(0), index(static_cast<int>(newCount) - 1));
        return;
    }

    Q_EMIT layoutAboutToBeChanged();
    // Old keys are read here, while the old rows are still installed.
    const QModelIndexList persistent = persistentIndexList();
    QList<Key> persistentKeys;
    persistentKeys.reserve(persistent.size());
    for (const QModelIndex &at : persistent)
        persistentKeys.append(keyAt(at.row()));
    swap();
    // Few indexes are persistent (the current row, the selection): each
    // looks for its key where it was first, then through the list.
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (qsizetype i = 0; i < persistent.size(); ++i) {
        const int was = persistent.at(i).row();
        qsizetype found = -1;
        if (was < newCount && keyAt(was) == persistentKeys.at(i))
            found = was;
        for (qsizetype row = 0; found < 0 && row < newCount; ++row) {
            if (keyAt(row) == persistentKeys.at(i))
                found = row;
        }
        // An index whose key is gone becomes invalid; a found one keeps its column.
        moved.append(found < 0 ? QModelIndex() : index(static_cast<int>(found), persistent.at(i).column()));
    }
    changePersistentIndexList(persistent, moved);
    Q_EMIT layoutChanged();
}

} // namespace kestrio
