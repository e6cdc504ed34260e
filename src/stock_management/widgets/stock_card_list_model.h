#pragma once

#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/widgets/stock_keyed_model.h"

#include <QList>

namespace kestrio {

// The card view's rows: each group's card head, then, while it is open,
// one row per cylinder of the group, so that only the visible rows are
// drawn however large a group is.
class StockCardListModel : public StockKeyedModel {
    Q_OBJECT
public:
    struct Row {
        int group = 0;
        // -1: the card's head.
        int item = -1;
    };

    using StockKeyedModel::StockKeyedModel;

    void setGroups(QList<StockManagementMaterialGroup> groups);
    [[nodiscard]] const QList<StockManagementMaterialGroup> &groups() const { return m_groups; }
    [[nodiscard]] Row rowAt(int row) const { return m_rows.at(row); }
    [[nodiscard]] const StockManagementMaterialGroup &groupAt(int row) const
    {
        return m_groups.at(m_rows.at(row).group);
    }
    // The last row of its card (the card's bottom edge is drawn there).
    [[nodiscard]] bool endsCard(int row) const;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    [[nodiscard]] qsizetype count() const override { return m_rows.size(); }
    [[nodiscard]] Key keyAt(qsizetype row) const override;

private:
    QList<StockManagementMaterialGroup> m_groups;
    QList<Row> m_rows;
};

} // namespace kestrio
