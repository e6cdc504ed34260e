#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>

namespace kestrio {

// A list model whose rows are known by a key (a material number or a
// cylinder's order identifier). A new list keeps the views' current row,
// selection and scroll position on the rows whose key is still there:
// a change of rows is announced as a layout change, never as a reset.
class StockKeyedModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    struct Key {
        bool item = false;
        QString id;
        bool operator==(const Key &) const = default;
    };

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;

protected:
    [[nodiscard]] virtual qsizetype count() const = 0;
    [[nodiscard]] virtual Key keyAt(qsizetype row) const = 0;
    // Replaces the rows: newKey tells the keys of the new list, swap
    // installs it. sameRecord, when given, tells that a new row holds the
    // very record of the row now at its place: its key is then the same
    // without reading it (each key read is a few cache misses).
    void replaceRows(qsizetype newCount, const std::function<Key(qsizetype)> &newKey,
                     const std::function<void()> &swap,
                     const std::function<bool(qsizetype)> &sameRecord = {});
};

} // namespace kestrio
