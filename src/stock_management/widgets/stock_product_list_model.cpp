#include "stock_management/widgets/stock_product_list_model.h"

#include "stock_management/widgets/stock_accessible_text.h"

namespace kestrio {

void StockProductListModel::setProducts(QList<StockManagementProduct> products)
{
    // The same list (shared) needs no update at all.
    if (products.size() == m_products.size() && products.constData() == m_products.constData())
        return;
    replaceRows(
        products.size(),
        [&products](qsizetype row) {
            return Key{true, products.at(row).uniqueOrderId()};
        },
        [this, &products] { m_products = std::move(products); },
        [this, &products](qsizetype row) { return products.at(row).sameData(m_products.at(row)); });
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
