/*
 * Builds a read-only card in two steps: a constructor fills a column of styled labels, then build
 * puts the coloured quantity block to its left and wraps the row in a DefaultCard of the same
 * colour. The product form adds number, optional composition, barcode row and comment. The wish
 * form shows only its description.
 */
#include "cart/widgets/cart_confirm_card.h"

#include "cart/widgets/cart_card_column.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/wrapped_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// A wrapped label in the style's font and colour over a transparent background; the colour is
// written with alpha, as #AARRGGBB.
QLabel *styled(const QString &text, const TextStyle &style, QWidget *parent)
{
    auto *label = new WrappedLabel(text, parent);
    label->setFont(style.font());
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(style.color.name(QColor::HexArgb)));
    return label;
}

} // namespace

QString CartConfirmCard::quantityText(int quantity)
{
    // For 3 the text is the multiplication sign, a thin space and "3".
    return QStringLiteral("\u00D7\u2009") + QString::number(quantity);
}

CartConfirmCard::CartConfirmCard(const QColor &color, const SimpleProduct &product, int quantity,
                                 const std::optional<QString> &comment, QWidget *parent)
    : QWidget(parent)
{
    const ThemeExtras &extras = kit::extras();
    auto *column = new QWidget;
    auto *lines = new QVBoxLayout(column);
    // No left margin, because the quantity block sits 8 px to the left; the card padding goes
    // above, below and at the right.
    lines->setContentsMargins(0, CartCardColumn::padding(), CartCardColumn::padding(),
                              CartCardColumn::padding());
    lines->setSpacing(2);
    lines->addWidget(styled(product.materialName, extras.productNameStyle, column));
    lines->addWidget(styled(product.materialNumber, extras.productNumberStyle, column));
    if (product.composition)
        lines->addWidget(styled(*product.composition, extras.productCompositionStyle, column));
    // The label takes the spare width, and the code is pushed to the right end of the same row.
    if (product.barcode) {
        auto *row = new QHBoxLayout;
        row->addWidget(styled(S::product_barcodeNumber_label(), extras.productDetailStyle, column), 1);
        QLabel *code = styled(*product.barcode, extras.productDetailStyle, column);
        code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(code);
        lines->addLayout(row);
    }
    // A missing or empty comment adds no line.
    if (comment && !comment->isEmpty()) {
        auto *text = new ElidedLabel(*comment, currentTheme().textTheme.bodyMedium.font(),
                                     currentTheme().textTheme.bodyMedium.color, 1);
        text->setObjectName(QStringLiteral("cartConfirmComment"));
        lines->addWidget(text);
    }
    build(color, quantity, column);
}

CartConfirmCard::CartConfirmCard(const QColor &color, const QString &description, int quantity,
                                 QWidget *parent)
    : QWidget(parent)
{
    // Only the description, in the product-name style, fills the column.
    auto *column = new QWidget;
    auto *lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, CartCardColumn::padding(), CartCardColumn::padding(),
                              CartCardColumn::padding());
    lines->addWidget(styled(description, kit::extras().productNameStyle, column));
    build(color, quantity, column);
}

void CartConfirmCard::build(const QColor &color, int quantity, QWidget *column)
{
    auto *block = new QLabel(quantityText(quantity));
    block->setObjectName(QStringLiteral("cartConfirmQuantity"));
    block->setTextFormat(Qt::PlainText);
    block->setAlignment(Qt::AlignCenter);
    // The block is at least 64 px wide, however few digits the quantity has.
    block->setMinimumWidth(64);
    block->setFont(currentTheme().textTheme.titleLarge.font());
    block->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(color.name(QColor::HexArgb)));
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(block);
    // Stretch 1 gives the column all the width beyond the block.
    row->addWidget(column, 1);
    // Block and column were made without a parent; the row layout installs them into content.
    auto *card = new DefaultCard({content}, color, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
}

} // namespace kestrio
