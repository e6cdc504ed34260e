/*
 * Builds the cart page's widgets from a StatelessCartPageValues snapshot and turns user input into
 * signals, keeping no cart state beyond the last values it was given. The constructor sets up two
 * keyed lists, one for lines and one for wishes, and setValues passes them to their models on
 * every call. The rest of the page (switch, side cards, role notice, send button) is rebuilt by
 * rebuildParts only when partsOf gives something different from the stored Parts. sideCards makes
 * a fresh card column each time, which rebuildParts places either under the lists or in the
 * frame's side column. Each card callback captures the entry or wish it was made for and emits it
 * with the new value.
 */
#include "cart/pages/stateless_cart_page.h"

#include "cart/model/cart_send_rules.h"
#include "cart/model/cart_simple_product.h"
#include "cart/pages/cart_page_frame.h"
#include "cart/widgets/cart_address_drop_down.h"
#include "cart/widgets/cart_card_column.h"
#include "cart/widgets/cart_custom_request_card.h"
#include "cart/widgets/cart_entry_card.h"
#include "cart/widgets/cart_line_list_model.h"
#include "cart/widgets/cart_options_field.h"
#include "cart/widgets/cart_reference_field.h"
#include "cart/widgets/cart_side_card.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/animated_keyed_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// Suffix for the object names of a half's input widgets, so the same field has its own name in
// each half: the normal half's reference field becomes "cartReference_normal". Every type other
// than normal maps to "labLine".
QString halfName(CartType type)
{
    return type == CartType::normal ? QStringLiteral("normal") : QStringLiteral("labLine");
}

// The star of a required card's title, held to the word before it: a star alone on a line
// of its own reads as a stray mark.
QString requiredMark()
{
    return QStringLiteral("\u00A0*");
}

} // namespace

// m_values is set in the initializer before setUpLists because the card factories read
// m_values.type. setValues then runs with no stored Parts, so it fills both lists as a new half
// and builds every part.
StatelessCartPage::StatelessCartPage(const StatelessCartPageValues &values, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
{
    setObjectName(QStringLiteral("statelessCartPage"));
    m_frame = CartPageFrame::fill(this, S::cart_page_header());
    setUpLists();
    setValues(values);
}

void StatelessCartPage::setUpLists()
{
    m_entryModel = new CartLineListModel(this);
    // An entry card whose line changed is updated in place: the updater gives it fresh params from
    // entryParams and returns true, so what the user is typing in it stays. A widget that is not a
    // CartEntryCard makes the updater report false.
    m_entryList = m_frame->addLineList(
        m_entryModel, QStringLiteral("cartLines"),
        [this](const QModelIndex &index) { return entryCard(index); },
        [this](QWidget *widget, const QModelIndex &index) {
            auto *card = qobject_cast<CartEntryCard *>(widget);
            if (card == nullptr)
                return false;
            card->update(entryParams(CartLineListModel::entryAt(index)));
            return true;
        });

    m_wishModel = new CartLineListModel(this);
    m_wishList = m_frame->addLineList(
        m_wishModel, QStringLiteral("cartWishes"),
        [this](const QModelIndex &index) -> QWidget * {
            const CartCustomRequest wish = CartLineListModel::customRequestAt(index);
            auto *card = new CartCustomRequestCard(
                CartTypeSwitchButton::colorOf(m_values.type), wish,
                [this, wish](int amount) { Q_EMIT customRequestAmountChanged(amount, wish); });
            card->setObjectName(QStringLiteral("cartWish_") + wish.id);
            return card;
        },
        // A wish only changes through its own amount row, which shows the new amount already.
        [](QWidget *widget, const QModelIndex &index) {
            auto *card = qobject_cast<CartCustomRequestCard *>(widget);
            return card && card->amountRow()->amount() == CartLineListModel::customRequestAt(index).quantity;
        });
}

// Reads m_values, so the colour and drafts come from the last setValues. An uncommitted draft for
// the line's id wins over the stored comment: with a draft "abc" for line "x" whose comment is
// "old", the card shows "abc", so typed text survives the list refreshing the card. The callbacks
// capture the entry as it was at build time; the edit callback captures only its id.
CartEntryCardParams StatelessCartPage::entryParams(const CartEntry &entry)
{
    const StatelessCartPageValues &v = m_values;
    return {
        .color = CartTypeSwitchButton::colorOf(v.type),
        .product = CartSimpleProduct::of(entry.product, false),
        .quantity = entry.quantity,
        .onAmountChanged = [this, entry](int amount) { Q_EMIT entryAmountChanged(amount, entry); },
        .comment = v.commentDrafts.contains(entry.id)
                       ? std::optional<QString>(v.commentDrafts.value(entry.id))
                       : entry.comment,
        .onCommentChanged = [this, entry](const QString &text) { Q_EMIT entryCommentChanged(text, entry); },
        .onCommentEdited = [this,
                            id = entry.id](const QString &text) { Q_EMIT entryCommentEdited(id, text); }};
}

QWidget *StatelessCartPage::entryCard(const QModelIndex &index)
{
    // The line id in the object name gives each card a name that stays the same while its line
    // stays in the list.
    const CartEntry entry = CartLineListModel::entryAt(index);
    auto *card = new CartEntryCard(entryParams(entry));
    card->setObjectName(QStringLiteral("cartLine_") + entry.id);
    return card;
}

// Parts are the page values without the line lists. hasContent is read from the shown half's lists
// first, and then all three lists are cleared, so a change of lines or amounts alone compares
// equal and leaves the side cards and buttons in place. A half going from empty to non-empty flips
// hasContent and so still rebuilds.
StatelessCartPage::Parts StatelessCartPage::partsOf(const StatelessCartPageValues &values)
{
    Parts parts{.type = values.type,
                .sideColumnShown = values.sideColumnShown,
                .hasContent = values.type == CartType::normal ? !values.cart.normalEntries.isEmpty()
                                                              : !values.cart.labLineEntries.isEmpty()
                                                                    || !values.cart.customRequests.isEmpty(),
                .reference = values.reference,
                .comment = values.comment,
                .cart = values.cart};
    parts.cart.normalEntries.clear();
    parts.cart.labLineEntries.clear();
    parts.cart.customRequests.clear();
    return parts;
}

void StatelessCartPage::setValues(const StatelessCartPageValues &values)
{
    // True on the first call, when there are no Parts yet, and whenever the type changes. It must
    // be read before m_parts is overwritten below.
    const bool otherHalf = !m_parts || m_parts->type != values.type;
    // Stored first because the list models' card factories and rebuildParts read m_values, not the
    // argument.
    m_values = values;
    const bool reorder = values.type == CartType::normal;
    // Each half has its lists of its own: the other half's come as new lists.
    m_entryModel->setEntries(reorder ? values.cart.normalEntries : values.cart.labLineEntries, otherHalf);
    // Wishes belong only to the lab-line half, and only when there are any. When they are hidden,
    // the model still gets an empty list, so no old wish cards stay in it.
    const bool wishes = !reorder && !values.cart.customRequests.isEmpty();
    m_wishList->setVisible(wishes);
    m_wishModel->setCustomRequests(wishes ? values.cart.customRequests : QList<CartCustomRequest>{},
                                   otherHalf);

    const Parts parts = partsOf(values);
    // With equal parts only the send state can differ, so it is set on the existing button and
    // nothing is rebuilt.
    if (m_parts && *m_parts == parts) {
        setSendEnabled(values.sendEnabled);
        return;
    }
    m_parts = parts;
    rebuildParts();
}

void StatelessCartPage::rebuildParts()
{
    const Theme &t = currentTheme();
    const StatelessCartPageValues &values = m_values;
    const CartType type = values.type;
    const bool reorder = type == CartType::normal;
    const QColor color = CartTypeSwitchButton::colorOf(type);

    // The switch stays and shows the other half: the keys stay on it as it is pressed.
    const QString focusName = m_frame->clearParts(m_switch);
    // The first rebuild creates the switch and adds it to the top row; later rebuilds only point
    // it at the new type. Pressing it only emits switchRequested; the page changes half when new
    // values arrive.
    if (m_switch) {
        m_switch->showType(type);
    } else {
        m_switch = new CartTypeSwitchButton(type, [this] { Q_EMIT switchRequested(); });
        m_frame->top()->addWidget(m_switch, 0, Qt::AlignHCenter);
    }

    QVBoxLayout *bottom = m_frame->bottom();
    // Without a side column, the side cards go into the bottom area, 16 px above the send button;
    // otherwise they go into the frame's side column at the end.
    if (!values.sideColumnShown) {
        bottom->addWidget(sideCards());
        bottom->addSpacing(16);
    }
    // The notice appears only on the normal half when the customer is not a customer user. It is
    // drawn with the theme's surface and error colours as ARGB hex. It does not disable the
    // button: that comes from sendEnabled alone.
    if (reorder && !values.cart.customer.isCustomerUser) {
        auto *box = new WrappedLabel(S::cart_reorder_not_allowed_role_missing_label());
        box->setObjectName(QStringLiteral("cartRoleMissing"));
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 12px; "
                           "padding: 8px; }")
                .arg(t.colorScheme.surface.name(QColor::HexArgb), t.colorScheme.error.name(QColor::HexArgb)));
        bottom->addWidget(box);
        bottom->addSpacing(8);
    }
    // The handler captures the type at build time. A change of type always gives different Parts
    // and so a new button, so the emitted type matches the half shown.
    m_send = new DefaultButton({.backgroundColor = color,
                                .foregroundColor = t.colorScheme.onPrimary,
                                .onPressed = [this, type] { Q_EMIT sendRequested(type); },
                                .label = reorder ? S::cart_reorder_button() : S::cart_request_button(),
                                .fontWeight = 700});
    m_send->setObjectName(QStringLiteral("cartSendButton"));
    // The screen-reader name is the visible label, so it follows the half's wording.
    m_send->setAccessibleName(m_send->params().label);
    m_send->setEnabled(values.sendEnabled);
    bottom->addWidget(m_send);

    if (values.sideColumnShown)
        m_frame->side()->addWidget(sideCards());
    // The focus name that clearParts returned goes back to the frame only after all new parts
    // exist.
    m_frame->partsRebuilt(focusName);
}

void StatelessCartPage::setSendEnabled(bool enabled)
{
    // m_send is null until the first rebuildParts.
    if (m_send)
        m_send->setEnabled(enabled);
}

QWidget *StatelessCartPage::sideCards()
{
    const Theme &t = currentTheme();
    const StatelessCartPageValues &values = m_values;
    const CartData &cart = values.cart;
    const CartType type = values.type;
    const bool reorder = type == CartType::normal;
    const QColor color = CartTypeSwitchButton::colorOf(type);
    const QString key = halfName(type);

    // Each call makes a new column without a parent; the layout the caller adds it to takes it
    // over.
    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("cartSideCards"));
    auto *column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(CartCardColumn::cardGap());

    auto *customer = new CartSideCard(S::cart_customerData_header(), color);
    customer->setObjectName(QStringLiteral("cartCustomerCard"));
    customer->addLabelledValue(S::cart_customerData_email_label(), cart.customer.email);
    customer->addLabelledValue(S::cart_customerData_customerNumber_label(), cart.customer.customerNumber);
    column->addWidget(customer);

    // Same rule as Parts::hasContent. With nothing in the half, the reference and options cards
    // are left out, and only the customer, address and (on the normal half) empties cards remain.
    const bool hasContent = reorder ? !cart.normalEntries.isEmpty()
                                    : !cart.labLineEntries.isEmpty() || !cart.customRequests.isEmpty();
    if (hasContent) {
        if (reorder) {
            // Only the normal half has a reference card, and its title carries requiredMark. The
            // field's commit emits referenceCommitted with no text: the value lives in the
            // TextFieldValue from values.reference.
            auto *reference = new CartSideCard(S::cart_customer_reference_label() + requiredMark(), color);
            reference->setObjectName(QStringLiteral("cartReferenceCard"));
            auto *field = new CartReferenceField(values.reference, [this] { Q_EMIT referenceCommitted(); });
            field->setObjectName(QStringLiteral("cartReference_") + key);
            field->setAccessibleName(S::cart_customer_reference_label());
            reference->addChild(field);
            column->addWidget(reference);
        }
        auto *options = new CartSideCard(S::cart_options_header(), color);
        options->setObjectName(QStringLiteral("cartOptionsCard"));
        options->addChild(CartSideCard::plainLabel(S::cart_options_comments_label() + QStringLiteral(" *"),
                                                   t.textTheme.bodySmall.font(),
                                                   t.textTheme.bodySmall.color));
        // The comment field works on the TextFieldValue pointer from the values, and the signal
        // hands that same pointer back with the half's type.
        TextFieldValue *commentValue = values.comment;
        auto *comment = new CartOptionsField(
            commentValue, [this, commentValue, type] { Q_EMIT optionsChanged(commentValue, type); });
        comment->setObjectName(QStringLiteral("cartComment_") + key);
        comment->setAccessibleName(S::cart_options_comments_label());
        options->addChild(comment);
        auto *date =
            new ColoredSvgAssetButton({.assetPath = QStringLiteral(":/assets/graphics/calendar.svg"),
                                       .foregroundColor = t.colorScheme.onPrimary,
                                       .onPressed = [this, type] { Q_EMIT deliveryDatePickRequested(type); },
                                       .label = S::cart_deliveryDate_button()});
        date->setObjectName(QStringLiteral("cartDeliveryDateButton"));
        date->setAccessibleName(S::cart_deliveryDate_button());
        options->addChild(date);
        // The date is the half's own: normalDeliveryDate on the normal half, labLineDeliveryDate
        // otherwise. Without one, only the button is shown.
        if (const auto stored = reorder ? cart.normalDeliveryDate : cart.labLineDeliveryDate) {
            // The button tells the date shown under it: the keys come back to it once a day is
            // picked, and the text under it takes none.
            const QString shownDate = CartSendRules::formatDate(*stored);
            date->setAccessibleDescription(shownDate);
            QLabel *shown = CartSideCard::plainLabel(shownDate, t.textTheme.bodyLarge.font(),
                                                     t.textTheme.bodyLarge.color);
            shown->setObjectName(QStringLiteral("cartDeliveryDate"));
            shown->setAlignment(Qt::AlignCenter);
            options->addChild(shown);
        }
        column->addWidget(options);
    }

    auto *address = new CartSideCard(S::cart_deliveryAddress_header(), color);
    address->setObjectName(QStringLiteral("cartAddressCard"));
    // The drop-down starts at cart.selectedAddress and shows the placeholder text when that is
    // empty. A choice emits the chosen address.
    auto *choice =
        new CartAddressDropDown(cart.addresses, cart.selectedAddress,
                                [this](const CartAddress &chosen) { Q_EMIT addressChosen(chosen); });
    choice->setObjectName(QStringLiteral("cartAddress_") + key);
    choice->setAccessibleName(S::cart_deliveryAddress_header());
    choice->setPlaceholderText(S::cart_deliveryAddress_pleaseSelect_hint());
    address->addChild(choice);
    column->addWidget(address);

    if (reorder) {
        auto *empties = new CartSideCard(S::cart_emptiesReturned_header(), color);
        empties->setObjectName(QStringLiteral("cartEmptiesCard"));
        // Builds one labelled drop-down line for each kind of empties. The signal comes in as a
        // pointer to member, so one helper can emit any of the three. The outer capture by
        // reference only lives during this call, while the drop-down's callback copies this,
        // changed and type because it outlives sideCards.
        const auto row = [&](const QString &label, const QString &name, std::optional<int> value,
                             bool allowNull,
                             void (StatelessCartPage::*changed)(CartType, std::optional<int>)) {
            auto *line = new QWidget;
            auto *h = new QHBoxLayout(line);
            h->setContentsMargins(0, 2, 0, 2);
            h->addWidget(
                CartSideCard::plainLabel(label, t.textTheme.bodyLarge.font(), t.textTheme.bodyLarge.color),
                1);
            auto *drop =
                new EmptiesAmountDropDown(value, allowNull, [this, changed, type](std::optional<int> v) {
                    Q_EMIT(this->*changed)(type, v);
                });
            drop->setObjectName(name + key);
            drop->setAccessibleName(label);
            h->addWidget(drop);
            empties->addChild(line);
        };
        // Cylinders cannot be set back to no value (allowNull false); bundles and pallets can.
        row(S::cart_emptiesReturned_cylinders_label(), QStringLiteral("cartCylinders_"),
            cart.emptiesReturnedCylinder, false, &StatelessCartPage::emptiesCylinderChanged);
        row(S::cart_emptiesReturned_bundles_label(), QStringLiteral("cartBundles_"),
            cart.emptiesReturnedBundle, true, &StatelessCartPage::emptiesBundleChanged);
        row(S::cart_emptiesReturned_pallets_label(), QStringLiteral("cartPallets_"),
            cart.emptiesReturnedPallet, true, &StatelessCartPage::emptiesPalletChanged);
        column->addWidget(empties);
    }
    return cards;
}

} // namespace kestrio
