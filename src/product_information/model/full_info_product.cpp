#include "product_information/model/full_info_product.h"

namespace kestrio {

FullInfoProduct fullProductToFullInfoProduct(const FullProduct &product)
{
    return FullInfoProduct{product};
}

} // namespace kestrio
