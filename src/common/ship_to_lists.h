#pragma once

#include "platform/state/provider.h"

#include <memory>

namespace kestrio {

// The lists that follow the current user's ship-to selection. Whoever changes the
// selection asks them to filter again through this; which lists they are is wired
// once, in app/composition.
class ShipToLists {
public:
    // The list that filters first: the stock page's choice filters the stock first,
    // one made in the settings or on the order-history page the order history.
    enum class First { orderHistory, stock };

    virtual ~ShipToLists() = default;
    virtual void filterAgain(First first) = 0;
};

extern const Provider<std::shared_ptr<ShipToLists>> shipToListsProvider;

} // namespace kestrio
