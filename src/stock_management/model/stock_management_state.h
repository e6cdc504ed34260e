#pragma once

#include "common/model/stock_management_sort_type.h"
#include "platform/records/shared_record_list.h"
#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/model/stock_management_product.h"
#include "stock_management/model/stock_management_view_type.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

// The stock page's state. The lists are none until the stock first arrives
// (the page is loading); the original lists are the stock as delivered, the
// others as shown after searching, the ship-to selection and sorting.
struct StockManagementState {
    StockManagementViewType viewType = StockManagementViewType::card;
    StockManagementSortType sortType = StockManagementSortType::nameAsc;
    std::optional<QList<StockManagementMaterialGroup>> materialGroups;
    // Picked out of the delivered items by position: a search copies no item.
    std::optional<SharedRecordList<StockManagementProduct>> products;
    std::optional<QList<StockManagementMaterialGroup>> originalMaterialGroups;
    // Every item of the delivered groups, group after group.
    std::optional<QList<StockManagementProduct>> originalProducts;

    [[nodiscard]] bool isLoading() const { return !materialGroups || !products; }

    // "StockManagementState(viewType: StockManagementViewType.card, sortType: …)", for
    // the debug output.
    [[nodiscard]] QString toString() const;

    bool operator==(const StockManagementState &) const = default;
};

} // namespace kestrio
