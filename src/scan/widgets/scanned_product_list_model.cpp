/*
 * Holds the keyed rows of the scan list and one highlighted index, and serves them under the
 * display, accessibility and custom roles. When all new keys are distinct, setRows reconciles the
 * current list with the new one in place. It first removes vanished rows in contiguous runs, then
 * walks the new order, updating, moving up or inserting rows, so attached views get fine-grained
 * signals. Repeated keys fall back to a full reset. Both paths clear the highlight.
 */
#include "scan/widgets/scanned_product_list_model.h"

#include "l10n/s.h"

#include <QSet>

namespace kestrio {

ScannedProductListModel::ScannedProductListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ScannedProductListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ScannedProductListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const SimpleProduct &product = row.product;
    switch (role) {
    case Qt::DisplayRole:
        return product.materialName;
    case Qt::AccessibleTextRole: {
        QStringList parts{product.materialName, product.materialNumber};
        // The barcode is appended only when it is present and non-empty.
        if (product.barcode && !product.barcode->isEmpty())
            parts.append(S::product_barcodeNumber_label() % u' ' % *product.barcode);
        return parts.join(QStringLiteral(", "));
    }
    case Qt::AccessibleDescriptionRole:
        // The row's add-to-cart button, named as the stock list's alike button is.
        return QString((product.type == SimpleProductType::labLine ? S::stock_management_order_card_request()
                                                                   : S::stock_management_order_card_reorder())
                       + QStringLiteral(": ") + product.materialName);
    case BarcodeRole:
        // A missing barcode is served as an empty string.
        return product.barcode.value_or(QString());
    case MaterialNumberRole:
        return product.materialNumber;
    case FilledRole:
        return product.filled;
    case SpecialGasRole:
        return product.type == SimpleProductType::labLine;
    case HighlightedRole:
        return index.row() == m_highlighted;
    case KeyRole:
        return row.key;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScannedProductListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(BarcodeRole, "barcode");
    names.insert(MaterialNumberRole, "materialNumber");
    names.insert(FilledRole, "filled");
    names.insert(SpecialGasRole, "specialGas");
    names.insert(HighlightedRole, "highlighted");
    names.insert(KeyRole, "key");
    return names;
}

int ScannedProductListModel::indexOfKey(const QString &key, int from) const
{
    // This is a linear search from `from`, returning -1 when the key is absent.
    for (int i = from; i < m_rows.size(); ++i) {
        if (m_rows.at(i).key == key)
            return i;
    }
    return -1;
}

void ScannedProductListModel::resetTo(const QList<Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    // The reset repaints every row, so clearing the highlight needs no separate dataChanged.
    m_highlighted = -1;
    endResetModel();
}

void ScannedProductListModel::setRows(const QList<Row> &rows)
{
    QSet<QString> keys;
    keys.reserve(rows.size());
    for (const Row &row : rows)
        keys.insert(row.key);
    // A repeated key makes the set smaller than the list: keys a, b, a give a set of 2 against 3
    // rows.
    if (keys.size() != rows.size()) {
        // Keys that repeat cannot be matched row by row.
        resetTo(rows);
        return;
    }
    // The highlight belongs to the page, which sets it again after the rows.
    setHighlightedRow(-1);

    // Rows that leave, from the bottom so the indices above stay valid.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (!keys.contains(m_rows.at(i).key)) {
            // This widens the run upward so adjacent vanished rows go in one signal. For example,
            // with old a, b, c, d and new a, d: at c the run extends to b, rows 1..2 are removed,
            // and the loop resumes above them.
            int first = i;
            while (first > 0 && !keys.contains(m_rows.at(first - 1).key))
                --first;
            beginRemoveRows({}, first, i);
            m_rows.remove(first, i - first + 1);
            endRemoveRows();
            i = first;
        }
    }
    // Then walk the new order: a row in place is updated, a row further down
    // is moved up, a new one is inserted.
    for (int i = 0; i < rows.size(); ++i) {
        const Row &wanted = rows.at(i);
        // After the removals every old key is present in the new list, so only real changes emit
        // dataChanged.
        if (i < m_rows.size() && m_rows.at(i).key == wanted.key) {
            if (!(m_rows.at(i) == wanted)) {
                m_rows[i] = wanted;
                Q_EMIT dataChanged(index(i), index(i));
            }
            continue;
        }
        // The search starts after i because rows 0..i-1 already hold their wanted keys.
        const int from = indexOfKey(wanted.key, i + 1);
        if (from >= 0) {
            // For example, with old c, a, b and new a, b, c: a moves from 1 to 0, then b from 2 to
            // 1, after which c is in place.
            beginMoveRows({}, from, from, {}, i);
            m_rows.move(from, i);
            endMoveRows();
            if (!(m_rows.at(i) == wanted)) {
                m_rows[i] = wanted;
                Q_EMIT dataChanged(index(i), index(i));
            }
        } else {
            beginInsertRows({}, i, i);
            m_rows.insert(i, wanted);
            endInsertRows();
        }
    }
}

void ScannedProductListModel::setHighlightedRow(int row)
{
    // An out-of-range row clears the highlight.
    if (row < 0 || row >= m_rows.size())
        row = -1;
    if (row == m_highlighted)
        return;
    const int old = m_highlighted;
    m_highlighted = row;
    // Both the old and the new row are repainted, each for HighlightedRole only.
    if (old >= 0)
        Q_EMIT dataChanged(index(old), index(old), {HighlightedRole});
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {HighlightedRole});
}

} // namespace kestrio
