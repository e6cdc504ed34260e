#pragma once

#include "cart/model/cart_address.h"
#include "cart/model/cart_custom_request.h"
#include "cart/model/cart_customer.h"
#include "cart/model/cart_entry.h"
#include "cart/model/cart_type.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace kestrio {

class AnimatedKeyedList;
class CartLineListModel;
class CartPageFrame;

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
    // A sending or its outcome dialog runs: CONFIRM is off.
    bool sending = false;
    bool sideColumnShown = false;
    std::function<void()> onConfirm{};
    std::function<void()> onBack{};
};

// The confirmation page laid out from its values only: the question, the
// lines of the half, the side cards, CONFIRM and BACK. Nothing on it edits the cart.
// New values move the lists by row changes; the other parts are made anew only
// when their values changed.
class StatelessConfirmPage : public QWidget {
    Q_OBJECT

public:
    explicit StatelessConfirmPage(const StatelessConfirmPageValues &values, QWidget *parent = nullptr);

    void setValues(const StatelessConfirmPageValues &values);

    [[nodiscard]] AnimatedKeyedList *entryList() const { return m_entryList; }
    [[nodiscard]] AnimatedKeyedList *wishList() const { return m_wishList; }

private:
    // What the parts other than the lists are made from.
    struct Parts {
        CartType type = CartType::normal;
        QString comment;
        std::optional<QDate> deliveryDate;
        QString customerReference;
        std::optional<int> emptiesCylinder;
        std::optional<int> emptiesBundle;
        std::optional<int> emptiesPallet;
        CartCustomer customer;
        std::optional<CartAddress> address;
        bool prohibitOrder = false;
        bool sending = false;
        bool sideColumnShown = false;
        bool operator==(const Parts &) const = default;
    };
    [[nodiscard]] static Parts partsOf(const StatelessConfirmPageValues &values);

    void rebuildParts();
    QWidget *sideCards();

    StatelessConfirmPageValues m_values;
    std::optional<Parts> m_parts;
    CartPageFrame *m_frame = nullptr;
    CartLineListModel *m_entryModel = nullptr;
    CartLineListModel *m_wishModel = nullptr;
    AnimatedKeyedList *m_entryList = nullptr;
    AnimatedKeyedList *m_wishList = nullptr;
};

} // namespace kestrio
