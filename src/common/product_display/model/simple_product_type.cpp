/*
 * Names a SimpleProductType for debug text; every value other than labLine reads as normal.
 */
#include "common/product_display/model/simple_product_type.h"

namespace kestrio {

QString toString(SimpleProductType type)
{
    return type == SimpleProductType::labLine ? QStringLiteral("SimpleProductType.labLine")
                                              : QStringLiteral("SimpleProductType.normal");
}

} // namespace kestrio
