#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

namespace kestrio {

// A list of values, each identified by a key unique in the list. A new list is
// applied as the row changes between the two (removals, moves, insertions,
// changed values), so that views keep what belongs to the rows that stay.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { KeyRole = Qt::UserRole, ValueRole };

    struct Row {
        QString key;
        QVariant value;
        bool operator==(const Row &) const = default;
    };

    explicit KeyedListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    [[nodiscard]] int indexOfKey(const QString &key) const;

    // Moves the model to `rows` by row changes; a list with a repeated key
    // cannot be matched by key and replaces the rows with a reset.
    void setRows(const QList<Row> &rows);
    // Replaces the rows with a reset: nothing is carried over.
    void resetRows(const QList<Row> &rows);

private:
    QList<Row> m_rows;
};

} // namespace kestrio
