#pragma once

#include "cart/model/cart_product_name_and_material_number.h"

#include <QCoroTask>

class QWidget;

namespace kestrio {

class ProviderContainer;

// A special gas enters the cart as a request: asks for the request's description
// over context's window (the product's name as title, its material number below),
// then adds the request for product to the cart. Nothing is added when the dialog is
// dismissed, or when context is gone by then.
QCoro::Task<> askThenAddRequest(QWidget *context, ProviderContainer &container,
                                CartProductNameAndMaterialNumber product, int quantity = 1);

} // namespace kestrio
