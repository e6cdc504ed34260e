#pragma once

#include "platform/records/shared_record_list.h"
#include "platform/text/search_texts.h"
#include "repo/repositories/product_lists.h"
#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/model/stock_management_product.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kestrio {

// One delivery of the stock made ready for the stock page: the groups and
// items with their search keys, and the numbers that make a search, a
// ship-to selection or a sort integer work. Built from the repository's
// groups alone (nothing is selected or expanded), so a large delivery is
// built on a worker thread.
struct StockDelivery {
    QList<StockManagementMaterialGroup> groups;
    // Every item of the groups, group after group.
    QList<StockManagementProduct> products;
    // The same items as one shared store: each group's items are a run of
    // it, and what a search shows is picked from it.
    SharedRecordList<StockManagementProduct> shared;
    // Where each group starts among the items.
    QList<qsizetype> groupStart;
    // The number of distinct names, the rank of each group's name by
    // material number, each item's ship-to as a small number and the items'
    // stable order by name (ascending, descending).
    int nameCount = 0;
    QHash<QString, int> groupNameRanks;
    QHash<QString, int> shipToIds;
    QList<int> itemShipTo;
    QList<qsizetype> byName[2];
    // What a search compares, lowered and side by side: the distinct names
    // by rank, each group's material number and each item's cylinder
    // number; with the name rank of each group and item.
    SearchTexts names;
    SearchTexts materialNumbers;
    SearchTexts cylinderNumbers;
    QList<int> groupNameRank;
    QList<int> itemNameRank;

    [[nodiscard]] static StockDelivery of(const FullProductGroups &delivered);
    // Makes the shared store anew from the items (after some were replaced).
    void share();
};

} // namespace kestrio
