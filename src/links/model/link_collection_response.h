#pragma once

#include "links/model/link_collection.h"

#include <optional>

namespace kestrio {

// What a links source answers: the collection exactly when it succeeded.
struct LinkCollectionResponse {
    std::optional<LinkCollection> collection;
    bool success = false;

    static LinkCollectionResponse ok(LinkCollection collection) { return {std::move(collection), true}; }
    static LinkCollectionResponse failed() { return {}; }
};

} // namespace kestrio
