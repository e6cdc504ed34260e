#pragma once

#include "common/product_display/model/simple_product.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace kestrio {

class AmountButtonRow;
class DefaultCard;
class CartCommentRow;

struct CartEntryCardParams {
    QColor color{};
    SimpleProduct product{};
    int quantity = 1;
    std::function<void(int)> onAmountChanged{};
    // The text the comment field starts with (special gases only).
    std::optional<QString> comment{};
    std::function<void(const QString &)> onCommentChanged{};
    // Called as the user types, so a rebuilt card starts where the user was.
    std::function<void(const QString &)> onCommentEdited{};
};

// One product line of the cart page: the product, the comment field of a
// special gas, and the amount with REMOVE (which reports 0).
class CartEntryCard : public QWidget {
    Q_OBJECT

public:
    explicit CartEntryCard(const CartEntryCardParams &params, QWidget *parent = nullptr);

    [[nodiscard]] AmountButtonRow *amountRow() const { return m_amount; }
    [[nodiscard]] CartCommentRow *commentRow() const { return m_comment; }

    // The same line in a new cart state: a new quantity and new callbacks. The comment
    // field keeps what it shows: only the user writes it.
    void update(const CartEntryCardParams &params);

private:
    AmountButtonRow *makeAmountRow();

    CartEntryCardParams m_params;
    DefaultCard *m_card = nullptr;
    QWidget *m_amountHolder = nullptr;
    AmountButtonRow *m_amount = nullptr;
    CartCommentRow *m_comment = nullptr;
};

} // namespace kestrio
