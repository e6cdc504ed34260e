#include "stock_management/widgets/stock_product_list_model.h"

#include "stock_management/widgets/stock_accessible_text.h"

namespace kestrio {

void StockProductListModel::setProducts(SharedRecordList<StockManagementProduct> products)
{
    // The same list (shared) needs no update at all.
    if (products.sameData(m_products))
        return;
    // Picks of one store: the same slot is the same record, told without
    // reading the item.
    const bool sameStore = products.store() == m_products.store();
    replaceRows(
        products.size(),
        [&products](qsizetype row) {
            return Key{true, products.at(row).uniqueOrderId()};
        },
        [this, &products] { m_products = std::move(products); },
        [this, &products, sameStore](qsizetype row) {
            return (sameStore && products.slotAt(row) == m_products.slotAt(row) && products.isStoreRecord(row)
                    && m_products.isStoreRecord(row))
                   || products.at(row).sameData(m_products.at(row));
        });
}

QVariant StockProductListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StockManagementProduct &product = m_products.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return product.name();
    case Qt::AccessibleTextRole:
        return stockAccessibleText(product);
    default:
        return {};
    }
}

} // namespace kestrio
