#pragma once

#include "cart/model/cart_data.h"
#include "cart/model/cart_type.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace kestrio {

class DefaultButton;
class TextFieldValue;

struct StatelessCartPageValues {
    CartType type = CartType::normal;
    CartData cart{};
    // The order-number field's value (the cart controller's) and the comment
    // field's value of the half shown (the page's).
    TextFieldValue *reference = nullptr;
    TextFieldValue *comment = nullptr;
    // Line comments typed but not yet committed, by line id.
    QHash<QString, QString> commentDrafts{};
    bool sideColumnShown = false;
    bool sendEnabled = false;

    std::function<void()> onSwitch{};
    std::function<void(int, const CartEntry &)> onEntryAmountChanged{};
    std::function<void(int, const CartCustomRequest &)> onCustomRequestAmountChanged{};
    std::function<void(const QString &, const CartEntry &)> onCommentChanged{};
    std::function<void(const QString &, const QString &)> onCommentEdited{};
    std::function<void(TextFieldValue *, CartType)> onOptionsChanged{};
    std::function<void()> onReferenceCommitted{};
    std::function<void(CartType)> onPickDeliveryDate{};
    std::function<void(const CartAddress &)> onAddressChosen{};
    std::function<void(CartType, std::optional<int>)> onEmptiesCylinderChanged{};
    std::function<void(CartType, std::optional<int>)> onEmptiesBundleChanged{};
    std::function<void(CartType, std::optional<int>)> onEmptiesPalletChanged{};
    std::function<void(CartType)> reorderOrRequest{};
};

// The cart page laid out from its values only: the REORDER | REQUEST switch,
// the lines of the half, the side cards and the send button.
class StatelessCartPage : public QWidget {
    Q_OBJECT

public:
    explicit StatelessCartPage(const StatelessCartPageValues &values, QWidget *parent = nullptr);

    [[nodiscard]] DefaultButton *sendButton() const { return m_send; }
    // Follows a commit of a text field without rebuilding the page.
    void setSendEnabled(bool enabled);

private:
    QWidget *sideCards(const StatelessCartPageValues &values);

    DefaultButton *m_send = nullptr;
};

} // namespace kestrio
