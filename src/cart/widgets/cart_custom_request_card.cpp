/*
 * Builds one wish card: a CartCardColumn holds the optional product name and number, the bordered
 * description and an amount row. It goes into a DefaultCard of the given colour as one
 * DefaultCardChild. Amount changes reach onAmountChanged directly, and the remove button reports 0
 * to the same callback.
 */
#include "cart/widgets/cart_custom_request_card.h"

#include "cart/widgets/cart_card_column.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/default_card_child.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/wrapped_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// Made without a parent; the column's layout gives it one when the label is added.
QLabel *requestCardLabel(const QString &text, const TextStyle &style)
{
    auto *label = new WrappedLabel(text);
    label->setFont(style.font());
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(style.color.name(QColor::HexArgb)));
    return label;
}

} // namespace

CartCustomRequestCard::CartCustomRequestCard(const QColor &color, const CartCustomRequest &request,
                                             std::function<void(int)> onAmountChanged, QWidget *parent)
    : QWidget(parent)
{
    const ThemeExtras &extras = kit::extras();
    auto *card = new DefaultCard({}, color, true);
    auto *column = new CartCardColumn;
    // Only a wish that names a product shows its name, with the number as a line under it and no
    // gap between them.
    if (const auto &reference = request.cartProductNameAndMaterialNumber) {
        column->addPart(requestCardLabel(reference->productName, extras.productNameStyle));
        column->addLine(requestCardLabel(reference->materialNumber, extras.productNumberStyle));
    }
    QLabel *description = requestCardLabel(request.description, currentTheme().textTheme.bodyLarge);
    description->setObjectName(QStringLiteral("cartWishText"));
    // The 12 px margins keep the text inside the rounded border that the style sheet draws around
    // the label.
    description->setContentsMargins(12, 12, 12, 12);
    // This style sheet replaces the one requestCardLabel set, so the text colour is given again
    // here.
    description->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid %1; border-radius: 12px; background: "
                       "transparent; color: %2; }")
            .arg(currentTheme().dividerColor.name(QColor::HexArgb),
                 currentTheme().textTheme.bodyLarge.color.name(QColor::HexArgb)));
    column->addPart(description);
    m_amount = new AmountButtonRow({.label = S::cart_remove_button(),
                                    .color = currentTheme().colorScheme.secondary,
                                    .onAction =
                                        [cb = onAmountChanged](int) {
                                            // Without a callback the press does nothing; otherwise
                                            // the action's argument is dropped and 0 is reported.
                                            if (cb)
                                                cb(0);
                                        },
                                    .initialAmount = request.quantity,
                                    .onAmountChanged = onAmountChanged,
                                    .assetPath = QStringLiteral(":/assets/graphics/remove.svg")});
    // The accessible name joins the remove label and the description, so each card's button can be
    // told apart.
    m_amount->actionButton()->setAccessibleName(S::cart_remove_button() + u' ' + request.description);
    column->addPart(m_amount);
    card->addChild(new DefaultCardChild(column));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
}

} // namespace kestrio
