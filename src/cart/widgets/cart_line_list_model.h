#pragma once

#include "cart/model/cart_custom_request.h"
#include "cart/model/cart_entry.h"
#include "widgets/foundation/keyed_list_model.h"

namespace kestrio {

// The lines (or the wishes) of one half of the cart, keyed by their ids, for the
// animated lists of the cart pages. A new cart state becomes row changes.
class CartLineListModel : public KeyedListModel {
    Q_OBJECT

public:
    using KeyedListModel::KeyedListModel;

    // By row changes; with `fresh`, as a new list (the page shows the other half).
    void setEntries(const QList<CartEntry> &entries, bool fresh = false);
    void setCustomRequests(const QList<CartCustomRequest> &requests, bool fresh = false);

    [[nodiscard]] static CartEntry entryAt(const QModelIndex &index);
    [[nodiscard]] static CartCustomRequest customRequestAt(const QModelIndex &index);
};

} // namespace kestrio
