/*
 * Turns a cart product, or the product reference of a wish, into the SimpleProduct that the
 * product column shows; order number and customer order are not carried over.
 */
#include "cart/model/cart_simple_product.h"

namespace kestrio {

SimpleProduct CartSimpleProduct::of(const CartProduct &product, bool withBarcode)
{
    SimpleProduct p;
    p.type =
        product.type == CartProductType::labLine ? SimpleProductType::labLine : SimpleProductType::normal;
    p.composition = product.composition;
    p.materialName = product.materialName;
    p.materialNumber = product.materialNumber;
    p.sgUnique = product.sgUnique;
    // Without withBarcode the barcode keeps SimpleProduct's default value.
    if (withBarcode)
        p.barcode = product.barcode;
    return p;
}

SimpleProduct CartSimpleProduct::of(const CartProductNameAndMaterialNumber &reference)
{
    SimpleProduct p;
    // A wish's product always shows as a special gas, and its productName fills materialName.
    p.type = SimpleProductType::labLine;
    p.composition = reference.composition;
    p.materialName = reference.productName;
    p.materialNumber = reference.materialNumber;
    p.barcode = reference.barcode;
    p.sgUnique = reference.sgUnique;
    return p;
}

} // namespace kestrio
