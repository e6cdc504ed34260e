#pragma once

#include "common/product_display/model/simple_product_type.h"

#include <QString>

namespace kestrio {

// A product's kind and name, as the stock knows them.
struct SimpleProductInfo {
    SimpleProductType type = SimpleProductType::normal;
    QString name;

    bool operator==(const SimpleProductInfo &) const = default;
};

} // namespace kestrio
