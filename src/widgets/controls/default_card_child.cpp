/*
 * Wraps one widget and pads it left and right as the nearest DefaultCard ancestor says. With no
 * card, it uses the painter's paddings for a default Look with no stripe. attach() finds the card
 * and rewires the childLeftPaddingChanged connection. It runs at construction and again on parent
 * change, polish and show, since the ancestry can change after construction.
 */
#include "widgets/controls/default_card_child.h"

#include "widgets/controls/default_card.h"
#include "widgets/controls/default_card_painter.h"

#include <QEvent>
#include <QVBoxLayout>

namespace kestrio {

DefaultCardChild::DefaultCardChild(QWidget *child, bool noLeftPadding, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_noLeftPadding(noLeftPadding)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(0);
    if (child) {
        m_layout->addWidget(child);
    }
    attach();
}

bool DefaultCardChild::event(QEvent *e)
{
    // The card above may only be known once this child (or one of its parents) is placed.
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Polish || e->type() == QEvent::Show) {
        attach();
    }
    return QWidget::event(e);
}

void DefaultCardChild::attach()
{
    DefaultCard *card = DefaultCard::maybeOf(this);
    if (card != m_card) {
        if (m_card) {
            // Dropping the old card's connection stops stripe changes there from repadding this
            // child.
            disconnect(m_card, nullptr, this, nullptr);
        }
        m_card = card;
        if (card) {
            connect(card, &DefaultCard::childLeftPaddingChanged, this, &DefaultCardChild::applyPadding);
        }
    }
    // Runs even when the card is unchanged, so the margins always reflect the current card.
    applyPadding();
}

void DefaultCardChild::applyPadding()
{
    // A default Look, whose stripe colour is invalid, standing in for the no-card case.
    const DefaultCardPainter::Look outside;
    const int left = m_card ? m_card->childLeftPadding() : DefaultCardPainter::childLeftPadding(outside);
    const int right = m_card ? m_card->childRightPadding() : DefaultCardPainter::childRightPadding();
    // Only the left side can be removed by the flag; the right padding always applies.
    m_layout->setContentsMargins(m_noLeftPadding ? 0 : left, 0, right, 0);
}

} // namespace kestrio
