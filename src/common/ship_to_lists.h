#pragma once

#include "platform/state/provider.h"

#include <memory>

namespace kestrio {

// The lists that follow the current user's ship-to selection. Whoever changes the
// selection asks them to filter again through this; which lists they are is wired
// once, in app/composition.
class ShipToLists {
public:
    virtual ~ShipToLists() = default;
    virtual void filterAgain() = 0;
};

extern const Provider<std::shared_ptr<ShipToLists>> shipToListsProvider;

} // namespace kestrio
