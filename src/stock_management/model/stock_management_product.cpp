/*
 * Builds the immutable record behind a stock item, and compares and prints items. Copies share one
 * record and differ only in the selected flag, so withSelected is cheap. Equality checks the flag,
 * then the record pointer, then every field.
 */
#include "stock_management/model/stock_management_product.h"

#include "platform/text/optional_text.h"

#include <QStringList>

namespace kestrio {

// One record serves every default-made item. It is made once on first use, so default construction
// allocates nothing and such items compare equal by pointer.
const std::shared_ptr<const StockManagementProduct::Data> &StockManagementProduct::emptyData()
{
    static const std::shared_ptr<const Data> empty = std::make_shared<const Data>();
    return empty;
}

StockManagementProduct::StockManagementProduct()
    : d(emptyData())
{
}

// Without keys, the search texts are empty and the name rank is 0.
StockManagementProduct::StockManagementProduct(const FullProduct &product, bool selected)
    : StockManagementProduct(product, selected, Keys{})
{
}

// The name falls back to empty, and the type is labLine exactly when the product is a special gas.
// The bottle status is read once, here.
StockManagementProduct::StockManagementProduct(const FullProduct &product, bool selected, Keys keys)
    : d(std::make_shared<const Data>(
        Data{product, product.materialName().value_or(QString()),
             product.isSpecialGas() ? SimpleProductType::labLine : SimpleProductType::normal,
             product.getBottleStatus(), std::move(keys)}))
    , m_selected(selected)
{
}

StockManagementProduct StockManagementProduct::withSelected(bool selected) const
{
    // The copy shares the record; only the flag differs.
    StockManagementProduct copy(*this);
    copy.m_selected = selected;
    return copy;
}

bool StockManagementProduct::operator==(const StockManagementProduct &other) const
{
    // The flag lives outside the record, so two items on one record can still differ.
    if (m_selected != other.m_selected)
        return false;
    if (d == other.d)
        return true;
    // Distinct records with equal fields are equal; the search keys are not compared.
    return name() == other.name() && materialNumber() == other.materialNumber()
           && productType() == other.productType() && cylinderNumber() == other.cylinderNumber()
           && barcode() == other.barcode() && deliveryDate() == other.deliveryDate()
           && composition() == other.composition() && productionDate() == other.productionDate()
           && expiryDate() == other.expiryDate() && bottleStatus() == other.bottleStatus()
           && shipTo() == other.shipTo() && uniqueOrderId() == other.uniqueOrderId()
           && sqUnique() == other.sqUnique() && remark() == other.remark()
           && orderNumber() == other.orderNumber() && customerOrderNumber() == other.customerOrderNumber();
}

QString StockManagementProduct::toString() const
{
    // Optional fields go through optionalText. Fields follow the accessor order in the header,
    // with selected taken from the item rather than the record.
    const QStringList fields{
        QStringLiteral("name: ") + name(),
        QStringLiteral("materialNumber: ") + materialNumber(),
        QStringLiteral("productType: ") + kestrio::toString(productType()),
        QStringLiteral("cylinderNumber: ") + cylinderNumber(),
        QStringLiteral("barcode: ") + optionalText(barcode()),
        QStringLiteral("deliveryDate: ") + deliveryDate(),
        QStringLiteral("composition: ") + optionalText(composition()),
        QStringLiteral("productionDate: ") + optionalText(productionDate()),
        QStringLiteral("expiryDate: ") + optionalText(expiryDate()),
        QStringLiteral("selected: ") + (m_selected ? QStringLiteral("true") : QStringLiteral("false")),
        QStringLiteral("bottleStatus: ") + kestrio::toString(bottleStatus()),
        QStringLiteral("shipTo: ") + shipTo(),
        QStringLiteral("uniqueOrderId: ") + uniqueOrderId(),
        QStringLiteral("sqUnique: ") + optionalText(sqUnique()),
        QStringLiteral("remark: ") + optionalText(remark()),
        QStringLiteral("orderNumber: ") + optionalText(orderNumber()),
        QStringLiteral("customerOrderNumber: ") + optionalText(customerOrderNumber()),
    };
    return QStringLiteral("StockManagementProduct(") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace kestrio
