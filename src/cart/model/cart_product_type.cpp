/*
 * Gives the printed name of a product type; every value other than labLine prints as the normal
 * name.
 */
#include "cart/model/cart_product_type.h"

namespace kestrio {

QString textForm(CartProductType type)
{
    return type == CartProductType::labLine ? QStringLiteral("CartProductType.labLine")
                                            : QStringLiteral("CartProductType.normal");
}

} // namespace kestrio
