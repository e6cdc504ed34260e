#pragma once

#include "cart/model/cart_custom_request.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace kestrio {

class AmountButtonRow;

// One free-text wish of the request half: the product it names, its text,
// and the amount with REMOVE (which reports 0).
class CartCustomRequestCard : public QWidget {
    Q_OBJECT

public:
    CartCustomRequestCard(const QColor &color, const CartCustomRequest &request,
                          std::function<void(int)> onAmountChanged, QWidget *parent = nullptr);

    [[nodiscard]] AmountButtonRow *amountRow() const { return m_amount; }

private:
    AmountButtonRow *m_amount;
};

} // namespace kestrio
