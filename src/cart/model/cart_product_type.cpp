#include "cart/model/cart_product_type.h"

#include "cart/model/cart_type.h"

namespace kestrio {

QString textForm(CartProductType type)
{
    return type == CartProductType::labLine ? QStringLiteral("CartProductType.labLine")
                                            : QStringLiteral("CartProductType.normal");
}

QString textForm(CartType type)
{
    return type == CartType::labLine ? QStringLiteral("CartType.labLine") : QStringLiteral("CartType.normal");
}

} // namespace kestrio
