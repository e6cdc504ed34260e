/*
 * Stacks parts in a vertical layout with the card's side padding above and below and zero spacing,
 * so gaps appear only where addPart inserts them. The sizes come from the kit's theme values.
 */
#include "cart/widgets/cart_card_column.h"

#include "widgets/controls/default_card_painter.h"
#include "widgets/controls/kit_style.h"

#include <QVBoxLayout>

namespace kestrio {

CartCardColumn::CartCardColumn(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, padding(), 0, padding());
    m_column->setSpacing(0);
}

void CartCardColumn::addPart(QWidget *part)
{
    // No gap before the first part: the padding alone separates it from the card's edge.
    if (m_column->count() > 0)
        m_column->addSpacing(gap());
    m_column->addWidget(part);
}

void CartCardColumn::addLine(QWidget *line)
{
    m_column->addWidget(line);
}

int CartCardColumn::padding()
{
    return DefaultCardPainter::childRightPadding();
}

int CartCardColumn::cardGap()
{
    return kit::px(kit::extras().spacingNormal);
}

int CartCardColumn::gap()
{
    return kit::px(kit::extras().spacingSmall);
}

} // namespace kestrio
