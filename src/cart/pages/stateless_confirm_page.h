#pragma once

#include "cart/model/cart_address.h"
#include "cart/model/cart_customer.h"
#include "cart/model/cart_custom_request.h"
#include "cart/model/cart_entry.h"
#include "cart/model/cart_type.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace kestrio {

struct StatelessConfirmPageValues {
    CartType type = CartType::normal;
    QList<CartEntry> entries{};
    QList<CartCustomRequest> customRequests{};
    QString comment{};
    std::optional<QDate> deliveryDate{};
    QString customerReference{};
    std::optional<int> emptiesCylinder{};
    std::optional<int> emptiesBundle{};
    std::optional<int> emptiesPallet{};
    CartCustomer customer{};
    std::optional<CartAddress> address{};
    bool prohibitOrder = false;
    bool sideColumnShown = false;
    std::function<void()> onConfirm{};
    std::function<void()> onBack{};
};

// The confirmation page laid out from its values only: the question, the
// lines of the half, the side cards, CONFIRM and BACK. Nothing on it edits the cart.
class StatelessConfirmPage : public QWidget {
    Q_OBJECT

public:
    explicit StatelessConfirmPage(const StatelessConfirmPageValues &values, QWidget *parent = nullptr);

private:
    QWidget *sideCards(const StatelessConfirmPageValues &values);
};

} // namespace kestrio
