/*
 * Shows the request dialog over context and waits for its answer. If the widget still exists and a
 * description was given, it hands the add to the cart controller read from the container at that
 * moment, started detached so this coroutine does not wait for it.
 */
#include "cart/widgets/ask_then_add_request.h"

#include "cart/controller/cart_controller.h"
#include "cart/widgets/stock_management_custom_request_dialog.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"

#include <QPointer>
#include <QWidget>

namespace kestrio {

QCoro::Task<> askThenAddRequest(QWidget *context, ProviderContainer &container,
                                CartProductNameAndMaterialNumber product, int quantity)
{
    // QPointer turns null when context is destroyed, so it is checked before the dialog and again
    // after the co_await resumes.
    const QPointer<QWidget> alive(context);
    if (!alive)
        co_return;
    ProviderContainer *providers = &container;
    const std::optional<QString> description = co_await StockManagementCustomRequestDialog::show(
        context, product.productName, product.materialNumber);
    // A dismissed dialog answers with no description.
    if (!alive || !description)
        co_return;
    // The cart of the user logged in now, which may differ from the one before the dialog.
    if (const std::shared_ptr<CartController> cart = providers->read(cartProvider))
        startDetached(cart->addCustomRequest(*description, std::move(product), quantity),
                      QStringLiteral("Adding a request to the cart"));
}

} // namespace kestrio
