#pragma once

#include "cart/model/cart_data.h"
#include "cart/model/cart_type.h"
#include "cart/widgets/cart_entry_card.h"
#include "platform/state/text_field_value.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace kestrio {

class AnimatedKeyedList;
class CartLineListModel;
class CartPageFrame;
class CartTypeSwitchButton;
class DefaultButton;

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
};

// The cart page laid out from its values only: the REORDER | REQUEST switch,
// the lines of the half, the side cards and the send button. New values move the
// lists by row changes, so the cards of lines that stay keep what the user is doing
// in them; the other parts are made anew only when their values changed.
class StatelessCartPage : public QWidget {
    Q_OBJECT

public:
    explicit StatelessCartPage(const StatelessCartPageValues &values, QWidget *parent = nullptr);

    void setValues(const StatelessCartPageValues &values);

    [[nodiscard]] DefaultButton *sendButton() const { return m_send; }
    // Follows a commit of a text field without rebuilding the page.
    void setSendEnabled(bool enabled);

    [[nodiscard]] AnimatedKeyedList *entryList() const { return m_entryList; }
    [[nodiscard]] AnimatedKeyedList *wishList() const { return m_wishList; }
    [[nodiscard]] CartLineListModel *entryModel() const { return m_entryModel; }

Q_SIGNALS:
    // The REORDER | REQUEST switch was tapped.
    void switchRequested();
    void entryAmountChanged(int amount, const CartEntry &entry);
    void customRequestAmountChanged(int amount, const CartCustomRequest &request);
    // A line comment committed, and one typed but not yet committed.
    void entryCommentChanged(const QString &text, const CartEntry &entry);
    void entryCommentEdited(const QString &entryId, const QString &text);
    void optionsChanged(TextFieldValue *value, CartType type);
    void referenceCommitted();
    void deliveryDatePickRequested(CartType type);
    void addressChosen(const CartAddress &address);
    void emptiesCylinderChanged(CartType type, std::optional<int> value);
    void emptiesBundleChanged(CartType type, std::optional<int> value);
    void emptiesPalletChanged(CartType type, std::optional<int> value);
    void sendRequested(CartType type);

private:
    // What the parts other than the lists are made from.
    struct Parts {
        CartType type = CartType::normal;
        bool sideColumnShown = false;
        bool hasContent = false;
        TextFieldValue *reference = nullptr;
        TextFieldValue *comment = nullptr;
        CartData cart{};
        bool operator==(const Parts &) const = default;
    };
    [[nodiscard]] static Parts partsOf(const StatelessCartPageValues &values);

    void setUpLists();
    void rebuildParts();
    QWidget *sideCards();
    [[nodiscard]] CartEntryCardParams entryParams(const CartEntry &entry);
    QWidget *entryCard(const QModelIndex &index);

    StatelessCartPageValues m_values;
    std::optional<Parts> m_parts;
    CartPageFrame *m_frame = nullptr;
    CartLineListModel *m_entryModel = nullptr;
    CartLineListModel *m_wishModel = nullptr;
    AnimatedKeyedList *m_entryList = nullptr;
    AnimatedKeyedList *m_wishList = nullptr;
    DefaultButton *m_send = nullptr;
    CartTypeSwitchButton *m_switch = nullptr;
};

} // namespace kestrio
