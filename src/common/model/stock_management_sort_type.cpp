/*
 * Names the sort choice: the name label, then an up arrow for nameAsc and a down arrow for any
 * other value.
 */
#include "common/model/stock_management_sort_type.h"

#include "l10n/s.h"

namespace kestrio {

QString StockManagementSortType::display(const S &) const
{
    return S::order_by_name_label()
           + (m_value == nameAsc ? QStringLiteral(" \u2191") : QStringLiteral(" \u2193"));
}

} // namespace kestrio
