/*
 * Writes the stock page's state as debug text. Enums are written by qualified name, and each list
 * is written as its items' own texts in brackets, or null while it is absent.
 */
#include "stock_management/model/stock_management_state.h"

#include <QStringList>

namespace kestrio {

namespace {

// Works for any list whose elements have toString. An absent list prints null, and an empty one
// prints [].
template <typename List> QString listText(const std::optional<List> &list)
{
    if (!list)
        return QStringLiteral("null");
    QStringList texts;
    texts.reserve(list->size());
    for (const auto &element : *list)
        texts.append(element.toString());
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString viewTypeText(StockManagementViewType type)
{
    // Any value other than list prints as card.
    return type == StockManagementViewType::list ? QStringLiteral("StockManagementViewType.list")
                                                 : QStringLiteral("StockManagementViewType.card");
}

QString sortTypeText(StockManagementSortType type)
{
    // Any value other than nameDesc prints as nameAsc.
    return type == StockManagementSortType::nameDesc ? QStringLiteral("StockManagementSortType.nameDesc")
                                                     : QStringLiteral("StockManagementSortType.nameAsc");
}

} // namespace

QString StockManagementState::toString() const
{
    // The four lists appear in the struct's order, the shown ones before the original ones.
    return QStringLiteral("StockManagementState(viewType: ") + viewTypeText(viewType)
           + QStringLiteral(", sortType: ") + sortTypeText(sortType) + QStringLiteral(", materialGroups: ")
           + listText(materialGroups) + QStringLiteral(", products: ") + listText(products)
           + QStringLiteral(", originalMaterialGroups: ") + listText(originalMaterialGroups)
           + QStringLiteral(", originalProducts: ") + listText(originalProducts) + QLatin1Char(')');
}

} // namespace kestrio
