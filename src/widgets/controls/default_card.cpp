#include "widgets/controls/default_card.h"

#include "widgets/foundation/ancestor_lookup.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace kestrio {

DefaultCard::DefaultCard(const QList<QWidget *> &children, const QColor &stripeColor, bool elevated,
                         bool square, QWidget *parent)
    : QWidget(parent)
    , m_look{stripeColor, elevated, square}
    , m_column(new QVBoxLayout(this))
{
    m_column->setSpacing(0);
    m_column->setContentsMargins(DefaultCardPainter::columnLeft(m_look), 0, 0, 0);
    m_column->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Preferred, not Maximum: a layout caps a Maximum widget at its size hint, which is
    // measured at the hint's width, so wrapped texts in a narrow card would be clipped.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (QWidget *child : children) {
        addChild(child);
    }
    if (elevated) {
        // The shadow falls outside the card, where the card itself cannot paint.
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(10);
        shadow->setOffset(0, 2);
        shadow->setColor(QColor(0, 0, 0, 0x48));
        setGraphicsEffect(shadow);
    }
}

void DefaultCard::addChild(QWidget *child)
{
    m_column->addWidget(child);
}

void DefaultCard::setStripeColor(const QColor &color)
{
    const int before = childLeftPadding();
    m_look.stripeColor = color;
    m_column->setContentsMargins(DefaultCardPainter::columnLeft(m_look), 0, 0, 0);
    update();
    const int after = childLeftPadding();
    if (after != before) {
        Q_EMIT childLeftPaddingChanged(after);
    }
}

int DefaultCard::childLeftPadding() const
{
    return DefaultCardPainter::childLeftPadding(m_look);
}

int DefaultCard::childRightPadding() const
{
    return DefaultCardPainter::childRightPadding();
}

DefaultCard *DefaultCard::maybeOf(const QWidget *w)
{
    return w ? findAncestor<DefaultCard>(w->parentWidget()) : nullptr;
}

void DefaultCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DefaultCardPainter::paint(p, rect(), m_look);
}

} // namespace kestrio
