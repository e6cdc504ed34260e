/*
 * Gives each item type a fixed text; anything other than request prints as reorder.
 */
#include "order_history/model/order_history_item_type.h"

namespace kestrio {

QString toString(OrderHistoryItemType type)
{
    return type == OrderHistoryItemType::request ? QStringLiteral("OrderHistoryItemType.request")
                                                 : QStringLiteral("OrderHistoryItemType.reorder");
}

} // namespace kestrio
