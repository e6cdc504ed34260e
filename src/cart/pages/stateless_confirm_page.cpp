#include "cart/pages/stateless_confirm_page.h"

#include "cart/model/cart_send_rules.h"
#include "cart/model/cart_simple_product.h"
#include "cart/widgets/cart_address_display.h"
#include "cart/widgets/cart_confirm_card.h"
#include "cart/widgets/cart_side_card.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/tinted_svg_widget.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrio {

namespace {

QScrollArea *scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

} // namespace

StatelessConfirmPage::StatelessConfirmPage(const StatelessConfirmPageValues &values, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statelessConfirmPage"));
    const Theme &t = currentTheme();
    const QColor color = CartTypeSwitchButton::colorOf(values.type);
    const bool reorder = values.type == CartType::normal;

    auto *main = new QWidget;
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(8, 8, 8, 16);
    column->setSpacing(8);
    QLabel *question = CartSideCard::plainLabel(reorder ? S::cart_confirm_confirmReorder_question()
                                                        : S::cart_confirm_confirmRequest_question(),
                                                t.textTheme.displayMedium.font(), color);
    question->setAlignment(Qt::AlignCenter);
    column->addWidget(question);
    for (const CartEntry &entry : values.entries) {
        auto *card = new CartConfirmCard(color, CartSimpleProduct::of(entry.product, true), entry.quantity,
                                         entry.comment);
        card->setObjectName(QStringLiteral("cartConfirmLine_") + entry.id);
        column->addWidget(card);
    }
    if (!reorder) {
        for (const CartCustomRequest &wish : values.customRequests) {
            QWidget *card = wish.cartProductNameAndMaterialNumber
                ? new CartConfirmCard(color, CartSimpleProduct::of(*wish.cartProductNameAndMaterialNumber),
                                      wish.quantity, wish.description)
                : new CartConfirmCard(color, wish.description, wish.quantity);
            card->setObjectName(QStringLiteral("cartConfirmWish_") + wish.id);
            column->addWidget(card);
        }
    }
    if (!values.sideColumnShown) {
        column->addWidget(sideCards(values));
        column->addSpacing(16);
    }
    auto *confirm = new DefaultButton({.backgroundColor = color,
                                       .foregroundColor = t.colorScheme.onPrimary,
                                       .label = values.prohibitOrder
                                           ? (reorder ? S::cart_confirm_confirmReorder_button_demo_mode()
                                                      : S::cart_confirm_confirmRequest_button_demo_mode())
                                           : (reorder ? S::cart_confirm_confirmReorder_button()
                                                      : S::cart_confirm_confirmRequest_button()),
                                       .flexibleLabel = true},
                                      main);
    confirm->setObjectName(QStringLiteral("cartConfirmButton"));
    confirm->setAccessibleName(confirm->params().label);
    confirm->setEnabled(!values.prohibitOrder && values.onConfirm);
    if (!values.prohibitOrder)
        confirm->setOnPressed(values.onConfirm);
    column->addWidget(confirm);
    column->addSpacing(8);
    // Outlined on the page's background; only the label takes the body-text colour.
    auto *back = new DefaultButton({.foregroundColor = t.textTheme.bodyLarge.color,
                                    .onPressed = values.onBack,
                                    .label = S::cart_confirm_back_button(),
                                    .outlined = true},
                                   main);
    back->setObjectName(QStringLiteral("cartConfirmBack"));
    back->setAccessibleName(S::cart_confirm_back_button());
    column->addWidget(back);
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
    layout->addWidget(new HeaderWidget(S::cart_confirm_page_header()));
    layout->addWidget(new PageLayoutBuilder(scrolling(main), side), 1);
}

QWidget *StatelessConfirmPage::sideCards(const StatelessConfirmPageValues &values)
{
    const Theme &t = currentTheme();
    const QColor color = CartTypeSwitchButton::colorOf(values.type);
    const bool reorder = values.type == CartType::normal;
    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("cartSideCards"));
    auto *column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *customer = new CartSideCard(S::cart_confirm_customerData_header(), color);
    customer->addLabelledValue(S::cart_confirm_customerData_email_label(), values.customer.email);
    customer->addLabelledValue(S::cart_confirm_customerData_customerNumber_label(), values.customer.customerNumber);
    column->addWidget(customer);

    if (reorder) {
        auto *reference = new CartSideCard(S::cart_customer_reference_label(), color);
        reference->addChild(CartSideCard::plainLabel(values.customerReference, t.textTheme.bodyLarge.font(),
                                                     t.textTheme.bodyLarge.color));
        column->addWidget(reference);
    }

    auto *options = new CartSideCard(S::cart_confirm_options_header(), color);
    options->addLabelledValue(S::cart_confirm_options_comments_label(), values.comment);
    if (values.deliveryDate) {
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 4, 0, 4);
        rowLayout->addWidget(new TintedSvgWidget(QStringLiteral(":/assets/graphics/calendar.svg"), QSize(20, 20),
                                                 t.colorScheme.primary, row));
        rowLayout->addWidget(CartSideCard::plainLabel(S::cart_confirm_deliveryDate_label(),
                                                      t.textTheme.bodyLarge.font(), t.textTheme.bodyLarge.color),
                             1);
        QLabel *date = CartSideCard::plainLabel(CartSendRules::formatDate(*values.deliveryDate),
                                                t.textTheme.bodyLarge.font(), t.textTheme.bodyLarge.color);
        date->setObjectName(QStringLiteral("cartConfirmDate"));
        rowLayout->addWidget(date);
        options->addChild(row);
    }
    column->addWidget(options);

    auto *address = new CartSideCard(S::cart_confirm_deliveryAddress_header(), color);
    if (values.address)
        address->addChild(new CartAddressDisplay(*values.address));
    column->addWidget(address);

    if (reorder) {
        auto *empties = new CartSideCard(S::cart_emptiesReturned_header(), color);
        empties->addValueRow(S::cart_emptiesReturned_cylinders_label(),
                             QString::number(values.emptiesCylinder.value_or(0)));
        empties->addValueRow(S::cart_emptiesReturned_bundles_label(), CartSendRules::emptiesText(values.emptiesBundle));
        empties->addValueRow(S::cart_emptiesReturned_pallets_label(), CartSendRules::emptiesText(values.emptiesPallet));
        column->addWidget(empties);
    }
    return cards;
}

} // namespace kestrio
