/*
 * Holds the list view's cylinders as one shared record list and gives them to the keyed base model
 * through count and keyAt, each row keyed by its product's unique order id; setProducts swaps in a
 * new list.
 */
#pragma once

#include "platform/records/shared_record_list.h"
#include "stock_management/model/stock_management_product.h"
#include "stock_management/widgets/stock_keyed_model.h"

namespace kestrio {

// The list view's rows: one cylinder each.
class StockProductListModel : public StockKeyedModel {
    Q_OBJECT
public:
    using StockKeyedModel::StockKeyedModel;

    void setProducts(SharedRecordList<StockManagementProduct> products);
    [[nodiscard]] const SharedRecordList<StockManagementProduct> &products() const { return m_products; }
    [[nodiscard]] const StockManagementProduct &productAt(int row) const { return m_products.at(row); }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    [[nodiscard]] qsizetype count() const override { return m_products.size(); }
    // Built exactly as setProducts builds the incoming rows' keys, so old and new rows compare
    // alike.
    [[nodiscard]] Key keyAt(qsizetype row) const override
    {
        return {true, m_products.at(row).uniqueOrderId()};
    }

private:
    SharedRecordList<StockManagementProduct> m_products;
};

} // namespace kestrio
