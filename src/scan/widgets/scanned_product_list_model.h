#pragma once

#include "common/product_display/model/simple_product.h"

#include <QAbstractListModel>
#include <QList>

namespace kestrio {

// The rows of the scan page's list. A new list is applied as row moves,
// insertions, removals and changes, keyed by the delivered item, so the view
// keeps its scroll position and current row.
class ScannedProductListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        BarcodeRole = Qt::UserRole + 1,
        MaterialNumberRole,
        FilledRole,
        SpecialGasRole,
        HighlightedRole,
        KeyRole,
    };

    struct Row {
        // The delivered item's unique order identifier.
        QString key;
        SimpleProduct product;

        friend bool operator==(const Row &, const Row &) = default;
    };

    explicit ScannedProductListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setRows(const QList<Row> &rows);
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    [[nodiscard]] const SimpleProduct &productAt(int row) const { return m_rows.at(row).product; }

    // The row drawn in the selection colour, -1 for none.
    void setHighlightedRow(int row);
    [[nodiscard]] int highlightedRow() const { return m_highlighted; }

private:
    [[nodiscard]] int indexOfKey(const QString &key, int from) const;
    void resetTo(const QList<Row> &rows);

    QList<Row> m_rows;
    int m_highlighted = -1;
};

} // namespace kestrio
