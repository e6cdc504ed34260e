/*
 * Gives the order-history sort its on-screen label and its debug name. display() picks the product
 * or order label by isProductSort() and appends an up or down arrow by isAscending(); toString()
 * names each enum value.
 */
#include "common/order_history_sort_type.h"

#include "l10n/s.h"

namespace kestrio {

QString OrderHistorySortType::display(const S &) const
{
    const QString label = isProductSort() ? S::order_by_name_label() : S::order_by_order_label();
    return label + (isAscending() ? QStringLiteral(" \u2191") : QStringLiteral(" \u2193"));
}

QString OrderHistorySortType::toString() const
{
    switch (m_value) {
    case nameAsc:
        return QStringLiteral("OrderHistorySortType.nameAsc");
    case nameDesc:
        return QStringLiteral("OrderHistorySortType.nameDesc");
    case orderAsc:
        return QStringLiteral("OrderHistorySortType.orderAsc");
    case orderDesc:
        return QStringLiteral("OrderHistorySortType.orderDesc");
    }
    // Reached only when m_value holds a number outside the enum; the result is then an empty
    // string.
    return {};
}

} // namespace kestrio
