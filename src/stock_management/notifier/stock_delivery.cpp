/*
 * Turns the repository's groups into a delivery for the stock page. Names are ranked once, items
 * get lowered search keys and name ranks, and ship-tos get small ids. Two stable name orders are
 * made ahead of time. share then lays the items into one shared store and points each group at its
 * run of it.
 */
#include "stock_management/notifier/stock_delivery.h"

#include "platform/text/code_unit_order.h"

namespace kestrio {

StockDelivery StockDelivery::of(const FullProductGroups &delivered)
{
    StockDelivery out;
    // Distinct names, ordered by code unit once per delivery: sorting then
    // compares small integers.
    QList<QString> allNames;
    // Names are gathered in the same item order as the loop below, which reads ranks back through
    // position.
    for (const FullProductList &group : delivered) {
        for (const FullProduct &item : group)
            allNames.append(item.materialName().value_or(QString()));
    }
    const CodeUnitRanks names = CodeUnitRanks::of(allNames);
    const QList<int> &itemNames = names.ranks;
    // Each distinct name is lowered once, not once per item, and the total length is passed to the
    // names' reserve.
    QList<QString> lowered(names.distinctCount());
    qsizetype nameCharacters = 0;
    for (qsizetype i = 0; i < lowered.size(); ++i) {
        lowered[i] = names.ranked[i].toLower();
        nameCharacters += lowered[i].size();
    }
    out.names.reserve(lowered.size(), nameCharacters);
    for (const QString &name : std::as_const(lowered))
        out.names.append(name);

    out.groups.reserve(delivered.size());
    out.products.reserve(itemNames.size());
    out.groupStart.reserve(delivered.size());
    out.groupNameRanks.reserve(delivered.size());
    out.groupNameRank.reserve(delivered.size());
    out.itemNameRank.reserve(itemNames.size());
    out.cylinderNumbers.reserve(itemNames.size(), itemNames.size() * 12);
    qsizetype position = 0;
    for (const FullProductList &group : delivered) {
        // Skipped groups leave no entry, so groups, groupStart and the group rank lists line up
        // with each other but not with the delivered list.
        if (group.isEmpty())
            continue;
        StockManagementMaterialGroup made;
        made.materialNumber = group.first().materialNumber();
        const qsizetype start = out.products.size();
        const QString materialLower = made.materialNumber.toLower();
        for (const FullProduct &item : group) {
            const int nameAt = itemNames[position++];
            StockManagementProduct::Keys keys{lowered[nameAt], materialLower, item.cylinderNumber().toLower(),
                                              nameAt};
            out.cylinderNumbers.append(keys.cylinderNumberLower);
            out.itemNameRank.append(nameAt);
            out.products.append(StockManagementProduct(item, false, std::move(keys)));
        }
        // A group's name and rank come from its first item; the group is not empty here.
        const StockManagementProduct &first = out.products.at(start);
        made.name = first.name();
        // Keyed by material number, so a repeated material number keeps the last group's rank.
        out.groupNameRanks.insert(made.materialNumber, first.keys().nameRank);
        out.groupNameRank.append(first.keys().nameRank);
        out.materialNumbers.append(materialLower);
        out.groupStart.append(start);
        out.groups.append(std::move(made));
    }

    out.nameCount = names.distinctCount();
    out.itemShipTo.reserve(out.products.size());
    for (const StockManagementProduct &product : std::as_const(out.products)) {
        // Ship-tos are numbered by first appearance: items with A, B, A get 0, 1, 0.
        const auto id = out.shipToIds.constFind(product.shipTo());
        if (id != out.shipToIds.cend()) {
            out.itemShipTo.append(*id);
        } else {
            const int made = static_cast<int>(out.shipToIds.size());
            out.shipToIds.insert(product.shipTo(), made);
            out.itemShipTo.append(made);
        }
    }
    // Direction 1 reverses the ranks. With 3 names, rank 0 becomes key 2, so the same stable sort
    // gives descending names with equal names in delivery order.
    for (int direction = 0; direction < 2; ++direction) {
        QList<int> keys;
        keys.reserve(out.products.size());
        for (const StockManagementProduct &product : std::as_const(out.products)) {
            const int nameRank = product.keys().nameRank;
            keys.append(direction == 0 ? nameRank : out.nameCount - 1 - nameRank);
        }
        out.byName[direction] = stableOrderByKey(keys, out.nameCount);
    }
    // The groups' products are set only here, so this step must run after the items are final.
    out.share();
    return out;
}

void StockDelivery::share()
{
    shared = SharedRecordList<StockManagementProduct>(products);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // Each group ends where the next one starts, and the last ends at the item count.
        const qsizetype end = g + 1 < groups.size() ? groupStart.at(g + 1) : products.size();
        groups[g].products = shared.mid(groupStart.at(g), end - groupStart.at(g));
    }
}

} // namespace kestrio
