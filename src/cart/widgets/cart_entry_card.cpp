#include "cart/widgets/cart_entry_card.h"

#include "cart/widgets/cart_comment_row.h"
#include "common/product_display/widgets/simple_product_column.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/default_card_child.h"
#include "widgets/controls/input_field.h"

#include <QVBoxLayout>

namespace kestrio {

CartEntryCard::CartEntryCard(const CartEntryCardParams &params, QWidget *parent) : QWidget(parent)
{
    auto *card = new DefaultCard({}, params.color, true);
    card->addChild(new DefaultCardChild(new SimpleProductColumn(params.product, true, false)));
    if (params.product.type == SimpleProductType::labLine) {
        m_comment = new CartCommentRow(params.product, params.comment, params.onCommentChanged);
        if (params.onCommentEdited)
            connect(m_comment->field(), &QLineEdit::textEdited, this, params.onCommentEdited);
        card->addChild(new DefaultCardChild(m_comment));
    }
    m_amount = new AmountButtonRow({.label = S::cart_remove_button(),
                                    .color = currentTheme().colorScheme.secondary,
                                    .onAction = [cb = params.onAmountChanged](int) {
                                        if (cb)
                                            cb(0);
                                    },
                                    .initialAmount = params.quantity,
                                    .onAmountChanged = params.onAmountChanged,
                                    .assetPath = QStringLiteral(":/assets/graphics/remove.svg")});
    m_amount->actionButton()->setAccessibleName(S::cart_remove_button() + u' ' + params.product.materialName);
    card->addChild(new DefaultCardChild(m_amount));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
}

} // namespace kestrio
