#pragma once

#include "cart/model/cart_order_result.h"
#include "cart/model/cart_type.h"

#include <QWidget>

namespace kestrio {

class DefaultButton;

// The dialog after a sending: success (OK) or failure (RETRY answers true,
// CANCEL false), closed only by its buttons.
class CartOutcomeDialog : public QWidget {
    Q_OBJECT

public:
    static CartOutcomeDialog *success(CartType type, QWidget *parent = nullptr);
    static CartOutcomeDialog *failure(const CartOrderResult &result, QWidget *parent = nullptr);

    [[nodiscard]] QStringList texts() const;

private:
    CartOutcomeDialog(bool success, const QColor &color, const QStringList &texts, QWidget *parent);
};

} // namespace kestrio
