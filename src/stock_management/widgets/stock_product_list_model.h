#pragma once

#include "stock_management/model/stock_product_selection.h"
#include "stock_management/widgets/stock_keyed_model.h"

namespace kestrio {

// The list view's rows: one cylinder each.
class StockProductListModel : public StockKeyedModel {
    Q_OBJECT
public:
    using StockKeyedModel::StockKeyedModel;

    void setProducts(StockProductSelection products);
    [[nodiscard]] const StockProductSelection &products() const { return m_products; }
    [[nodiscard]] const StockManagementProduct &productAt(int row) const { return m_products.at(row); }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    [[nodiscard]] qsizetype count() const override { return m_products.size(); }
    [[nodiscard]] Key keyAt(qsizetype row) const override
    {
        return {true, m_products.at(row).uniqueOrderId()};
    }

private:
    StockProductSelection m_products;
};

} // namespace kestrio
