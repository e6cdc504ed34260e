#pragma once

#include "repo/model/full_product.h"

#include <optional>

namespace kestrio {

// A look-up's two cases: a value (a product or none: no such item, or a code
// too short to look up), or the error that the deliveries are too old and
// could not be fetched.
struct ProductLookupResult {
    bool tooOld = false;
    std::optional<FullProduct> value;

    [[nodiscard]] static ProductLookupResult of(std::optional<FullProduct> product)
    {
        return ProductLookupResult{false, std::move(product)};
    }
    [[nodiscard]] static ProductLookupResult dataTooOld() { return ProductLookupResult{true, std::nullopt}; }
    [[nodiscard]] bool isError() const { return tooOld; }
};

} // namespace kestrio
