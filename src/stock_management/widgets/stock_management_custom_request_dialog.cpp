/*
 * The constructor keeps neither title nor subtitle, and show completes at once with no text, as
 * for a dialog closed other than by its button.
 */
#include "stock_management/widgets/stock_management_custom_request_dialog.h"

namespace kestrio {

StockManagementCustomRequestDialog::StockManagementCustomRequestDialog(QString, QString, QWidget *parent)
    : QWidget(parent)
{
}

QCoro::Task<std::optional<QString>> StockManagementCustomRequestDialog::show(const QWidget *, QString, QString)
{
    co_return std::nullopt;
}

} // namespace kestrio
