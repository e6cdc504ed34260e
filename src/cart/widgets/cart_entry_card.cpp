#include "cart/widgets/cart_entry_card.h"

#include "cart/widgets/cart_card_column.h"
#include "cart/widgets/cart_comment_row.h"
#include "common/product_display/widgets/simple_product_column.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/default_card_child.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/focus_in_view.h"

#include <QApplication>
#include <QVBoxLayout>

namespace kestrio {

CartEntryCard::CartEntryCard(const CartEntryCardParams &params, QWidget *parent)
    : QWidget(parent)
    , m_params(params)
{
    m_card = new DefaultCard({}, params.color, true);
    auto *column = new CartCardColumn;
    column->addPart(new SimpleProductColumn(params.product, true, false));
    if (params.product.type == SimpleProductType::labLine) {
        m_comment = new CartCommentRow(params.product, params.comment, [this](const QString &text) {
            if (m_params.onCommentChanged)
                m_params.onCommentChanged(text);
        });
        connect(m_comment->field(), &QLineEdit::textEdited, this, [this](const QString &text) {
            if (m_params.onCommentEdited)
                m_params.onCommentEdited(text);
        });
        column->addPart(m_comment);
    }
    m_amount = makeAmountRow();
    // A holder of its own, so that the amount row can be made anew in place.
    m_amountHolder = new QWidget;
    auto *holderLayout = new QVBoxLayout(m_amountHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(m_amount);
    column->addPart(m_amountHolder);
    m_card->addChild(new DefaultCardChild(column));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);
}

AmountButtonRow *CartEntryCard::makeAmountRow()
{
    auto *row = new AmountButtonRow({.label = S::cart_remove_button(),
                                     .color = currentTheme().colorScheme.secondary,
                                     .onAction =
                                         [this](int) {
                                             if (m_params.onAmountChanged)
                                                 m_params.onAmountChanged(0);
                                         },
                                     .initialAmount = m_params.quantity,
                                     .onAmountChanged =
                                         [this](int amount) {
                                             if (m_params.onAmountChanged)
                                                 m_params.onAmountChanged(amount);
                                         },
                                     .assetPath = QStringLiteral(":/assets/graphics/remove.svg")});
    row->actionButton()->setAccessibleName(S::cart_remove_button() + u' ' + m_params.product.materialName);
    return row;
}

void CartEntryCard::update(const CartEntryCardParams &params)
{
    const std::optional<QString> comment = m_params.comment;
    m_params = params;
    m_params.comment = comment;
    if (m_amount->amount() == params.quantity)
        return;
    // The amount changed elsewhere (the product was added again): the row shows it anew.
    const bool hadFocus = m_amount->isAncestorOf(QApplication::focusWidget());
    AmountButtonRow *old = m_amount;
    m_amount = makeAmountRow();
    delete m_amountHolder->layout()->replaceWidget(old, m_amount);
    // The keys move before the old row hides: hidden with them, it would hand them on along
    // the chain, scrolling the list to that control, and this line, out of view then, would
    // lose its card and the keys with it.
    if (hadFocus) {
        m_amount->show();
        giveFocusInView(m_amount->dropDown());
    }
    old->hide();
    old->deleteLater();
}

} // namespace kestrio
