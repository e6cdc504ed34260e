/*
 * Holds rows of key and value, and moves them to a new list in four passes: removals, moves of the
 * rows that stay into the new order, insertions, then value changes. Each pass wraps its change in
 * Qt's begin/end calls, so views keep the selection and persistent indexes of the rows that stay.
 * A repeated key in either the new or the shown list falls back to a reset.
 */
#include "widgets/foundation/keyed_list_model.h"

#include <QSet>

namespace kestrio {

KeyedListModel::KeyedListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int KeyedListModel::rowCount(const QModelIndex &parent) const
{
    // This is a flat list: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant KeyedListModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, or one out of range, gives an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        return row.key;
    case ValueRole:
        return row.value;
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    return {{KeyRole, QByteArrayLiteral("key")}, {ValueRole, QByteArrayLiteral("value")}};
}

// A linear search that returns -1 when the key is absent; after a reset with repeated keys, the
// first match wins.
int KeyedListModel::indexOfKey(const QString &key) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).key == key)
            return static_cast<int>(i);
    return -1;
}

void KeyedListModel::resetRows(const QList<Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void KeyedListModel::setRows(const QList<Row> &rows)
{
    QSet<QString> wanted;
    wanted.reserve(rows.size());
    for (const Row &row : rows) {
        // For example, keys a, b, a: the second a is found in wanted, so the whole list is applied
        // by reset.
        if (wanted.contains(row.key)) {
            resetRows(rows);
            return;
        }
        wanted.insert(row.key);
    }
    // The row changes below pair rows by key, so rows shown with a repeated key (after a
    // reset) can only be replaced whole.
    QSet<QString> shown;
    shown.reserve(m_rows.size());
    for (const Row &row : std::as_const(m_rows))
        shown.insert(row.key);
    if (shown.size() != m_rows.size()) {
        resetRows(rows);
        return;
    }

    // Removals first, from the back, a run of neighbours at a time.
    for (qsizetype i = m_rows.size() - 1; i >= 0;) {
        if (wanted.contains(m_rows.at(i).key)) {
            --i;
            continue;
        }
        const qsizetype last = i;
        while (i >= 0 && !wanted.contains(m_rows.at(i).key))
            --i;
        const qsizetype first = i + 1;
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
    }

    // The rows that stay, put in their new order one move at a time.
    QSet<QString> kept;
    // After the removals, m_rows holds exactly the kept keys, still in their old order.
    kept.reserve(m_rows.size());
    for (const Row &row : std::as_const(m_rows))
        kept.insert(row.key);
    qsizetype target = 0;
    for (const Row &row : rows) {
        if (!kept.contains(row.key))
            continue;
        // Rows before target are already in place, and the wanted key lies after target because
        // every kept key is unique in both lists. For example, kept c, a with new order a, c: a is
        // found at 1 and moved to 0.
        if (m_rows.at(target).key != row.key) {
            qsizetype from = target + 1;
            while (m_rows.at(from).key != row.key)
                ++from;
            beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, static_cast<int>(target));
            m_rows.move(from, target);
            endMoveRows();
        }
        ++target;
    }

    // Insertions, a run of new neighbours at a time.
    for (qsizetype j = 0; j < rows.size();) {
        if (kept.contains(rows.at(j).key)) {
            ++j;
            continue;
        }
        qsizetype end = j;
        while (end < rows.size() && !kept.contains(rows.at(end).key))
            ++end;
        beginInsertRows({}, static_cast<int>(j), static_cast<int>(end - 1));
        for (qsizetype k = j; k < end; ++k)
            m_rows.insert(k, rows.at(k));
        endInsertRows();
        j = end;
    }

    // New values of the rows that stayed.
    for (qsizetype j = 0; j < rows.size();) {
        // The keys of both lists now match row for row; inserted rows are already equal, so only
        // kept rows can differ, and neighbouring changes share one dataChanged.
        if (m_rows.at(j).value == rows.at(j).value) {
            ++j;
            continue;
        }
        qsizetype end = j;
        while (end < rows.size() && !(m_rows.at(end).value == rows.at(end).value)) {
            m_rows[end].value = rows.at(end).value;
            ++end;
        }
        Q_EMIT dataChanged(index(static_cast<int>(j)), index(static_cast<int>(end - 1)), {ValueRole});
        j = end;
    }
}

} // namespace kestrio
