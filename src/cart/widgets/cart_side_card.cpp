/*
 * Builds a raised card for the side column: a heading in the given colour, then parts stacked in
 * one column that callers append to. Every add call appends to the same column inside the one
 * card, so the order of the calls is the order on screen. Outside text goes through plainLabel, a
 * wrapping label styled by font and colour through a style sheet.
 */
#include "cart/widgets/cart_side_card.h"

#include "cart/widgets/cart_card_column.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/default_card_child.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/accessibility/accessible_role.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

QLabel *CartSideCard::plainLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new WrappedLabel(text);
    label->setFont(font);
    // The colour is written as #AARRGGBB, so a translucent theme colour keeps its alpha, and the
    // background is transparent so the card shows through.
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
    return label;
}

CartSideCard::CartSideCard(const QString &title, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_card(new DefaultCard({}, {}, true))
    , m_column(new CartCardColumn)
{
    const TextStyle style = currentTheme().textTheme.displayMedium;
    // Wrapped, inside a word too ("Kundenbestellnummer *"): a narrow side
    // column must not be widened by a heading.
    auto *heading = new ElidedLabel(title, style.font(), color, 0);
    heading->setObjectName(QStringLiteral("cartCardTitle"));
    heading->setAccessibleName(title);
    // The heading is the column's first part, so every later child comes below it.
    m_column->addPart(heading);
    m_card->addChild(new DefaultCardChild(m_column));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);
}

void CartSideCard::addChild(QWidget *child)
{
    m_column->addPart(child);
}

void CartSideCard::addLabelledValue(const QString &label, const QString &value)
{
    const Theme &t = currentTheme();
    m_column->addPart(plainLabel(label, t.textTheme.bodySmall.font(), t.textTheme.bodySmall.color));
    // An e-mail address has no space to wrap at: it breaks anywhere rather than widen
    // a narrow side column.
    auto *text = new ElidedLabel(value, t.textTheme.bodyLarge.font(), t.textTheme.bodyLarge.color, 0);
    text->setObjectName(QStringLiteral("cartLabelledValue"));
    setAccessibleRole(text, QAccessible::StaticText);
    text->setAccessibleName(value);
    m_column->addLine(text);
}

void CartSideCard::addValueRow(const QString &label, const QString &value)
{
    const Theme &t = currentTheme();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    // Stretch factor 1 gives the label the spare width, which pushes the value to the right edge.
    layout->addWidget(plainLabel(label, t.textTheme.bodyLarge.font(), t.textTheme.bodyLarge.color), 1);
    QFont bold = t.textTheme.bodyLarge.font();
    bold.setBold(true);
    QLabel *v = plainLabel(value, bold, t.textTheme.bodyLarge.color);
    // The object name ends in the label text, so a label "Total" gives the value the name
    // cartValue_Total and it can be found by its label.
    v->setObjectName(QStringLiteral("cartValue_") + label);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(v);
    addChild(row);
}

} // namespace kestrio
