/*
 * Names each cart type for diagnostics; anything but labLine reads normal.
 */
#include "cart/model/cart_type.h"

namespace kestrio {

QString textForm(CartType type)
{
    return type == CartType::labLine ? QStringLiteral("CartType.labLine") : QStringLiteral("CartType.normal");
}

} // namespace kestrio
