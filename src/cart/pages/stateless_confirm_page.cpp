/*
 * Lays out the confirmation page of one cart half from a StatelessConfirmPageValues snapshot: the
 * lines and wishes as read-only cards, the question, the confirm and back buttons, and read-only
 * side cards. As on the cart page, setValues always passes the lists to their models and rebuilds
 * the other parts only when partsOf differs from the stored Parts. sideCards makes a fresh column
 * that rebuildParts puts either under the lists or in the side column. Button presses go out
 * through the onConfirm and onBack handlers that the values carry.
 */
#include "cart/pages/stateless_confirm_page.h"

#include "cart/model/cart_send_rules.h"
#include "cart/model/cart_simple_product.h"
#include "cart/pages/cart_page_frame.h"
#include "cart/widgets/cart_address_display.h"
#include "cart/widgets/cart_card_column.h"
#include "cart/widgets/cart_confirm_card.h"
#include "cart/widgets/cart_line_list_model.h"
#include "cart/widgets/cart_side_card.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/foundation/animated_keyed_list.h"
#include "widgets/foundation/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrio {

// m_values is set in the initializer because both card factories read m_values.type before
// setValues runs.
StatelessConfirmPage::StatelessConfirmPage(const StatelessConfirmPageValues &values, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
{
    setObjectName(QStringLiteral("statelessConfirmPage"));
    // The keys start on the summary of what will be sent, never on CONFIRM: an order takes
    // a press made there, not a key still held from the cart.
    m_frame =
        CartPageFrame::fill(this, S::cart_confirm_page_header(), CartPageFrame::MainColumnKeys::wholeColumn);

    // Read-only cards: a line with new values gets a new card.
    const auto readOnly = [](QWidget *, const QModelIndex &) { return false; };
    m_entryModel = new CartLineListModel(this);
    m_entryList = m_frame->addLineList(
        m_entryModel, QStringLiteral("cartConfirmLines"),
        [this](const QModelIndex &index) -> QWidget * {
            const CartEntry entry = CartLineListModel::entryAt(index);
            auto *card = new CartConfirmCard(CartTypeSwitchButton::colorOf(m_values.type),
                                             CartSimpleProduct::of(entry.product, true), entry.quantity,
                                             entry.comment);
            card->setObjectName(QStringLiteral("cartConfirmLine_") + entry.id);
            return card;
        },
        readOnly);

    m_wishModel = new CartLineListModel(this);
    m_wishList = m_frame->addLineList(
        m_wishModel, QStringLiteral("cartConfirmWishes"),
        [this](const QModelIndex &index) -> QWidget * {
            const CartCustomRequest wish = CartLineListModel::customRequestAt(index);
            const QColor color = CartTypeSwitchButton::colorOf(m_values.type);
            // A wish that names a product and material number is shown as that product, with its
            // description as the comment. Otherwise the description alone is the card's text.
            QWidget *card = wish.cartProductNameAndMaterialNumber
                                ? new CartConfirmCard(
                                    color, CartSimpleProduct::of(*wish.cartProductNameAndMaterialNumber),
                                    wish.quantity, wish.description)
                                : new CartConfirmCard(color, wish.description, wish.quantity);
            card->setObjectName(QStringLiteral("cartConfirmWish_") + wish.id);
            return card;
        },
        readOnly);
    // With no Parts stored yet, this call fills both lists as a new half and builds all other
    // parts.
    setValues(values);
}

// Parts hold everything except the line lists and the two handlers. So a change only to the lines,
// or only to onConfirm or onBack, leaves the buttons and side cards as built. sending is included,
// so a sending that starts or ends rebuilds the buttons with the new enabled state.
StatelessConfirmPage::Parts StatelessConfirmPage::partsOf(const StatelessConfirmPageValues &values)
{
    return {.type = values.type,
            .comment = values.comment,
            .deliveryDate = values.deliveryDate,
            .customerReference = values.customerReference,
            .emptiesCylinder = values.emptiesCylinder,
            .emptiesBundle = values.emptiesBundle,
            .emptiesPallet = values.emptiesPallet,
            .customer = values.customer,
            .address = values.address,
            .prohibitOrder = values.prohibitOrder,
            .sending = values.sending,
            .sideColumnShown = values.sideColumnShown};
}

void StatelessConfirmPage::setValues(const StatelessConfirmPageValues &values)
{
    // True on the first call and on any change of half, and read before m_parts is replaced.
    const bool otherHalf = !m_parts || m_parts->type != values.type;
    m_values = values;
    m_entryModel->setEntries(values.entries, otherHalf);
    // Only the lab-line half shows wishes. Otherwise the model gets an empty list, so no wish
    // cards stay behind.
    const bool wishes = values.type == CartType::labLine && !values.customRequests.isEmpty();
    m_wishList->setVisible(wishes);
    m_wishModel->setCustomRequests(wishes ? values.customRequests : QList<CartCustomRequest>{}, otherHalf);
    const Parts parts = partsOf(values);
    if (m_parts && *m_parts == parts)
        return;
    m_parts = parts;
    rebuildParts();
}

void StatelessConfirmPage::rebuildParts()
{
    const StatelessConfirmPageValues &values = m_values;
    const Theme &t = currentTheme();
    const QColor color = CartTypeSwitchButton::colorOf(values.type);
    const bool reorder = values.type == CartType::normal;
    // Nothing is kept across rebuilds here, unlike the cart page's switch.
    const QString focusName = m_frame->clearParts();

    const QString questionText =
        reorder ? S::cart_confirm_confirmReorder_question() : S::cart_confirm_confirmRequest_question();
    // The question uses the display font in the half's colour, so the two halves read apart at a
    // glance.
    QLabel *question = CartSideCard::plainLabel(questionText, t.textTheme.displayMedium.font(), color);
    question->setAlignment(Qt::AlignCenter);
    m_frame->top()->addWidget(question);
    // The summary has the keys as the page opens: a screen reader names it by what the page
    // asks, not by the tab's name once more.
    m_frame->mainScroll()->setAccessibleName(questionText);

    QVBoxLayout *bottom = m_frame->bottom();
    if (!values.sideColumnShown) {
        bottom->addWidget(sideCards());
        bottom->addSpacing(16);
    }
    // The label is one of four strings: prohibitOrder picks the demo-mode wording for either half,
    // so prohibitOrder on the normal half gives the demo reorder label.
    auto *confirm = new DefaultButton(
        {.backgroundColor = color,
         .foregroundColor = t.colorScheme.onPrimary,
         .label = values.prohibitOrder ? (reorder ? S::cart_confirm_confirmReorder_button_demo_mode()
                                                  : S::cart_confirm_confirmRequest_button_demo_mode())
                                       : (reorder ? S::cart_confirm_confirmReorder_button()
                                                  : S::cart_confirm_confirmRequest_button()),
         .flexibleLabel = true});
    confirm->setObjectName(QStringLiteral("cartConfirmButton"));
    confirm->setAccessibleName(confirm->params().label);
    // Giving a button its handler enables it: the handler only goes to a button that may send.
    if (!values.prohibitOrder && !values.sending && values.onConfirm)
        confirm->setOnPressed(values.onConfirm);
    else
        confirm->setEnabled(false);
    bottom->addWidget(confirm);
    bottom->addSpacing(8);
    // Outlined, white inside; only the label takes the body-text colour.
    auto *back = new DefaultButton({.foregroundColor = t.textTheme.bodyLarge.color,
                                    .onPressed = values.onBack,
                                    .label = S::cart_confirm_back_button(),
                                    .outlined = true});
    back->setObjectName(QStringLiteral("cartConfirmBack"));
    back->setAccessibleName(S::cart_confirm_back_button());
    bottom->addWidget(back);

    // Side cards go at the end of the side column when there is one; otherwise they were already
    // added above the buttons.
    if (values.sideColumnShown)
        m_frame->side()->addWidget(sideCards());
    m_frame->partsRebuilt(focusName);
}

QWidget *StatelessConfirmPage::sideCards()
{
    const StatelessConfirmPageValues &values = m_values;
    const Theme &t = currentTheme();
    const QColor color = CartTypeSwitchButton::colorOf(values.type);
    const bool reorder = values.type == CartType::normal;
    // A new column without a parent on each call; the layout that rebuildParts adds it to takes it
    // over.
    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("cartSideCards"));
    auto *column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(CartCardColumn::cardGap());

    auto *customer = new CartSideCard(S::cart_confirm_customerData_header(), color);
    customer->addLabelledValue(S::cart_confirm_customerData_email_label(), values.customer.email);
    customer->addLabelledValue(S::cart_confirm_customerData_customerNumber_label(),
                               values.customer.customerNumber);
    column->addWidget(customer);

    // Only the normal half shows the reference. Here it is plain text with no required mark, since
    // nothing can be entered.
    if (reorder) {
        auto *reference = new CartSideCard(S::cart_customer_reference_label(), color);
        reference->addChild(CartSideCard::plainLabel(values.customerReference, t.textTheme.bodyLarge.font(),
                                                     t.textTheme.bodyLarge.color));
        column->addWidget(reference);
    }

    auto *options = new CartSideCard(S::cart_confirm_options_header(), color);
    // The comment row is always shown, even when the comment is empty. The delivery date row
    // appears only when a date is set.
    options->addLabelledValue(S::cart_confirm_options_comments_label(), values.comment);
    if (values.deliveryDate) {
        // The date beside its label where both fit, else under it and still to the right: a
        // long word in the label must not widen the side column.
        auto *row = new QWidget;
        // A flow layout with spread items lets the date sit beside its label when both fit and
        // wrap below it otherwise, while staying aligned to the right.
        auto *rowLayout = new FlowLayout(row, 6, 4);
        rowLayout->setContentsMargins(0, 4, 0, 4);
        rowLayout->setSpreadItems(true);
        auto *labelled = new QWidget;
        auto *labelLayout = new QHBoxLayout(labelled);
        labelLayout->setContentsMargins(0, 0, 0, 0);
        labelLayout->addWidget(new TintedSvgWidget(QStringLiteral(":/assets/graphics/calendar.svg"),
                                                   QSize(20, 20), t.colorScheme.primary, labelled));
        labelLayout->addWidget(CartSideCard::plainLabel(S::cart_confirm_deliveryDate_label(),
                                                        t.textTheme.bodyLarge.font(),
                                                        t.textTheme.bodyLarge.color),
                               1);
        rowLayout->addWidget(labelled);
        QLabel *date = CartSideCard::plainLabel(CartSendRules::formatDate(*values.deliveryDate),
                                                t.textTheme.bodyLarge.font(), t.textTheme.bodyLarge.color);
        date->setObjectName(QStringLiteral("cartConfirmDate"));
        rowLayout->addWidget(date);
        rowLayout->setAlignment(date, Qt::AlignRight);
        options->addChild(row);
    }
    column->addWidget(options);

    auto *address = new CartSideCard(S::cart_confirm_deliveryAddress_header(), color);
    // The address card stays even without an address; it is then left empty.
    if (values.address)
        address->addChild(new CartAddressDisplay(*values.address));
    column->addWidget(address);

    if (reorder) {
        auto *empties = new CartSideCard(S::cart_emptiesReturned_header(), color);
        // An unset cylinder count reads as "0", while bundles and pallets pass their optional
        // value to CartSendRules::emptiesText.
        empties->addValueRow(S::cart_emptiesReturned_cylinders_label(),
                             QString::number(values.emptiesCylinder.value_or(0)));
        empties->addValueRow(S::cart_emptiesReturned_bundles_label(),
                             CartSendRules::emptiesText(values.emptiesBundle));
        empties->addValueRow(S::cart_emptiesReturned_pallets_label(),
                             CartSendRules::emptiesText(values.emptiesPallet));
        column->addWidget(empties);
    }
    return cards;
}

} // namespace kestrio
