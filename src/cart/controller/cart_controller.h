#pragma once

#include "cart/model/cart_product_name_and_material_number.h"
#include "platform/state/provider.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace kestrio {

// The cart: how every view puts a product or a request into it. The views
// start these calls and do not wait for them.
class CartController : public QObject {
    Q_OBJECT
public:
    explicit CartController(QObject *parent = nullptr);

    QCoro::Task<> addByMaterialNumberAndSgUnique(QString materialNumber, std::optional<QString> sgUnique,
                                                 int quantity = 1);
    QCoro::Task<> addCustomRequest(QString description,
                                   std::optional<CartProductNameAndMaterialNumber> cartProductNameAndMaterialNumber
                                   = std::nullopt,
                                   int quantity = 1);
};

extern const Provider<std::shared_ptr<CartController>> cartProvider;

} // namespace kestrio
