#include "cart/controller/cart_controller.h"

namespace kestrio {

CartController::CartController(QObject *parent) : QObject(parent) {}

QCoro::Task<> CartController::addByMaterialNumberAndSgUnique(QString, std::optional<QString>, int)
{
    co_return;
}

QCoro::Task<> CartController::addCustomRequest(QString, std::optional<CartProductNameAndMaterialNumber>, int)
{
    co_return;
}

const Provider<std::shared_ptr<CartController>> cartProvider(QStringLiteral("cartProvider"),
                                                             [](ProviderRef &) {
                                                                 return std::make_shared<CartController>();
                                                             });

} // namespace kestrio
