/*
 * Gives each view type a fixed text; anything but list prints as card.
 */
#include "order_history/model/order_history_view_type.h"

namespace kestrio {

QString toString(OrderHistoryViewType type)
{
    return type == OrderHistoryViewType::list ? QStringLiteral("OrderHistoryViewType.list")
                                              : QStringLiteral("OrderHistoryViewType.card");
}

} // namespace kestrio
