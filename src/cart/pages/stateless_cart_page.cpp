#include "cart/pages/stateless_cart_page.h"

#include "cart/model/cart_send_rules.h"
#include "cart/model/cart_simple_product.h"
#include "cart/widgets/cart_address_display.h"
#include "cart/widgets/cart_custom_request_card.h"
#include "cart/widgets/cart_entry_card.h"
#include "cart/widgets/cart_options_field.h"
#include "cart/widgets/cart_reference_field.h"
#include "cart/widgets/cart_side_card.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/header_widget.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrio {

namespace {

QScrollArea *scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("cartScroll"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

QString halfName(CartType type)
{
    return type == CartType::normal ? QStringLiteral("normal") : QStringLiteral("labLine");
}

} // namespace

StatelessCartPage::StatelessCartPage(const StatelessCartPageValues &values, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statelessCartPage"));
    const Theme &t = currentTheme();
    const CartData &cart = values.cart;
    const CartType type = values.type;
    const bool reorder = type == CartType::normal;
    const QColor color = CartTypeSwitchButton::colorOf(type);

    auto *main = new QWidget;
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(8, 8, 8, 16);
    column->setSpacing(8);
    column->addWidget(new CartTypeSwitchButton(type, values.onSwitch), 0, Qt::AlignHCenter);

    for (const CartEntry &entry : reorder ? cart.normalEntries : cart.labLineEntries) {
        auto *card = new CartEntryCard(
            {.color = color,
             .product = CartSimpleProduct::of(entry.product, false),
             .quantity = entry.quantity,
             .onAmountChanged = [cb = values.onEntryAmountChanged, entry](int amount) { cb(amount, entry); },
             .comment = values.commentDrafts.contains(entry.id) ? std::optional<QString>(values.commentDrafts.value(entry.id))
                                                               : entry.comment,
             .onCommentChanged = [cb = values.onCommentChanged, entry](const QString &text) { cb(text, entry); },
             .onCommentEdited = [cb = values.onCommentEdited, id = entry.id](const QString &text) { cb(id, text); }});
        card->setObjectName(QStringLiteral("cartLine_") + entry.id);
        column->addWidget(card);
    }
    if (!reorder) {
        for (const CartCustomRequest &wish : cart.customRequests) {
            auto *card = new CartCustomRequestCard(
                color, wish, [cb = values.onCustomRequestAmountChanged, wish](int amount) { cb(amount, wish); });
            card->setObjectName(QStringLiteral("cartWish_") + wish.id);
            column->addWidget(card);
        }
    }
    if (!values.sideColumnShown) {
        column->addWidget(sideCards(values));
        column->addSpacing(16);
    }
    if (reorder && !cart.customer.isCustomerUser) {
        auto *box = new QLabel(S::cart_reorder_not_allowed_role_missing_label());
        box->setObjectName(QStringLiteral("cartRoleMissing"));
        box->setTextFormat(Qt::PlainText);
        box->setWordWrap(true);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 12px; "
                                          "padding: 8px; }")
                               .arg(t.colorScheme.surface.name(QColor::HexArgb),
                                    t.colorScheme.error.name(QColor::HexArgb)));
        column->addWidget(box);
        column->addSpacing(8);
    }
    m_send = new DefaultButton({.backgroundColor = color,
                                .foregroundColor = t.colorScheme.onPrimary,
                                .onPressed = [cb = values.reorderOrRequest, type] { cb(type); },
                                .label = reorder ? S::cart_reorder_button() : S::cart_request_button(),
                                .fontWeight = 700},
                               main);
    m_send->setObjectName(QStringLiteral("cartSendButton"));
    m_send->setAccessibleName(m_send->params().label);
    m_send->setEnabled(values.sendEnabled);
    column->addWidget(m_send);
    column->addStretch(1);

    QWidget *side = nullptr;
    if (values.sideColumnShown) {
        auto *sideContent = new QWidget;
        auto *sideColumn = new QVBoxLayout(sideContent);
        sideColumn->setContentsMargins(8, 8, 8, 8);
        sideColumn->addWidget(sideCards(values));
        sideColumn->addStretch(1);
        side = scrolling(sideContent);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new HeaderWidget(S::cart_page_header()));
    layout->addWidget(new PageLayoutBuilder(scrolling(main), side), 1);
}

void StatelessCartPage::setSendEnabled(bool enabled)
{
    if (m_send)
        m_send->setEnabled(enabled);
}

QWidget *StatelessCartPage::sideCards(const StatelessCartPageValues &values)
{
    const Theme &t = currentTheme();
    const CartData &cart = values.cart;
    const CartType type = values.type;
    const bool reorder = type == CartType::normal;
    const QColor color = CartTypeSwitchButton::colorOf(type);
    const QString key = halfName(type);

    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("cartSideCards"));
    auto *column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *customer = new CartSideCard(S::cart_customerData_header(), color);
    customer->setObjectName(QStringLiteral("cartCustomerCard"));
    customer->addLabelledValue(S::cart_customerData_email_label(), cart.customer.email);
    customer->addLabelledValue(S::cart_customerData_customerNumber_label(), cart.customer.customerNumber);
    column->addWidget(customer);

    const bool hasContent = reorder ? !cart.normalEntries.isEmpty()
                                    : !cart.labLineEntries.isEmpty() || !cart.customRequests.isEmpty();
    if (hasContent) {
        if (reorder) {
            auto *reference = new CartSideCard(S::cart_customer_reference_label() + QStringLiteral(" *"), color);
            reference->setObjectName(QStringLiteral("cartReferenceCard"));
            auto *field = new CartReferenceField(values.reference, values.onReferenceCommitted);
            field->setObjectName(QStringLiteral("cartReference_") + key);
            field->setAccessibleName(S::cart_customer_reference_label());
            reference->addChild(field);
            column->addWidget(reference);
        }
        auto *options = new CartSideCard(S::cart_options_header(), color);
        options->setObjectName(QStringLiteral("cartOptionsCard"));
        options->addChild(CartSideCard::plainLabel(S::cart_options_comments_label() + QStringLiteral(" *"),
                                                   t.textTheme.bodySmall.font(), t.textTheme.bodySmall.color));
        TextFieldValue *commentValue = values.comment;
        auto *comment = new CartOptionsField(commentValue, [cb = values.onOptionsChanged, commentValue, type] {
            cb(commentValue, type);
        });
        comment->setObjectName(QStringLiteral("cartComment_") + key);
        comment->setAccessibleName(S::cart_options_comments_label());
        options->addChild(comment);
        auto *date = new ColoredSvgAssetButton({.assetPath = QStringLiteral(":/assets/graphics/calendar.svg"),
                                                .foregroundColor = t.colorScheme.onPrimary,
                                                .backgroundColor = t.colorScheme.primary,
                                                .onPressed = [cb = values.onPickDeliveryDate, type] { cb(type); },
                                                .label = S::cart_deliveryDate_button()});
        date->setObjectName(QStringLiteral("cartDeliveryDateButton"));
        date->setAccessibleName(S::cart_deliveryDate_button());
        options->addChild(date);
        if (const auto stored = reorder ? cart.normalDeliveryDate : cart.labLineDeliveryDate) {
            QLabel *shown = CartSideCard::plainLabel(CartSendRules::formatDate(*stored), t.textTheme.bodyLarge.font(),
                                                     t.textTheme.bodyLarge.color);
            shown->setObjectName(QStringLiteral("cartDeliveryDate"));
            shown->setAlignment(Qt::AlignCenter);
            options->addChild(shown);
        }
        column->addWidget(options);
    }

    auto *address = new CartSideCard(S::cart_deliveryAddress_header(), color);
    address->setObjectName(QStringLiteral("cartAddressCard"));
    auto *choice = new QComboBox;
    choice->setObjectName(QStringLiteral("cartAddress_") + key);
    choice->setAccessibleName(S::cart_deliveryAddress_header());
    choice->setPlaceholderText(S::cart_deliveryAddress_pleaseSelect_hint());
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(10);
    int selected = -1;
    for (int i = 0; i < cart.addresses.size(); ++i) {
        const CartAddress &a = cart.addresses.at(i);
        choice->addItem(CartAddressDisplay::titleText(a) + u'\n' + CartAddressDisplay::bodyText(a));
        if (cart.selectedAddress && *cart.selectedAddress == a)
            selected = i;
    }
    choice->setCurrentIndex(selected);
    connect(choice, &QComboBox::activated, choice, [cb = values.onAddressChosen, addresses = cart.addresses](int i) {
        if (i >= 0 && i < addresses.size())
            cb(addresses.at(i));
    });
    address->addChild(choice);
    if (cart.selectedAddress) {
        auto *shown = new CartAddressDisplay(*cart.selectedAddress);
        shown->setObjectName(QStringLiteral("cartSelectedAddress"));
        address->addChild(shown);
    }
    column->addWidget(address);

    if (reorder) {
        auto *empties = new CartSideCard(S::cart_emptiesReturned_header(), color);
        empties->setObjectName(QStringLiteral("cartEmptiesCard"));
        const auto row = [&](const QString &label, const QString &name, std::optional<int> value, bool allowNull,
                             std::function<void(CartType, std::optional<int>)> cb) {
            auto *line = new QWidget;
            auto *h = new QHBoxLayout(line);
            h->setContentsMargins(0, 2, 0, 2);
            h->addWidget(CartSideCard::plainLabel(label, t.textTheme.bodyLarge.font(), t.textTheme.bodyLarge.color), 1);
            auto *drop = new EmptiesAmountDropDown(value, allowNull,
                                                   [cb = std::move(cb), type](std::optional<int> v) { cb(type, v); });
            drop->setObjectName(name + key);
            drop->setAccessibleName(label);
            h->addWidget(drop);
            empties->addChild(line);
        };
        row(S::cart_emptiesReturned_cylinders_label(), QStringLiteral("cartCylinders_"), cart.emptiesReturnedCylinder,
            false, values.onEmptiesCylinderChanged);
        row(S::cart_emptiesReturned_bundles_label(), QStringLiteral("cartBundles_"), cart.emptiesReturnedBundle, true,
            values.onEmptiesBundleChanged);
        row(S::cart_emptiesReturned_pallets_label(), QStringLiteral("cartPallets_"), cart.emptiesReturnedPallet, true,
            values.onEmptiesPalletChanged);
        column->addWidget(empties);
    }
    return cards;
}

} // namespace kestrio
