#pragma once

#include "widgets/controls/default_card_painter.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace kestrio {

// A card: a column of children of minimal height on a rounded (or square) surface, with
// an optional stripe at the left edge; elevated cards cast a shadow. Children wrapped in
// DefaultCardChild take the card's paddings.
class DefaultCard : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the children.
    explicit DefaultCard(const QList<QWidget *> &children = {}, const QColor &stripeColor = {},
                         bool elevated = false, bool square = false, QWidget *parent = nullptr);

    void addChild(QWidget *child);

    void setStripeColor(const QColor &color);
    const DefaultCardPainter::Look &look() const { return m_look; }

    // The paddings the card hands its children: left 16 (8 beside a stripe), right 16.
    int childLeftPadding() const;
    int childRightPadding() const;

    // The nearest card above `w` (not `w` itself), or nullptr.
    static DefaultCard *maybeOf(const QWidget *w);

Q_SIGNALS:
    // Only when the left padding changes.
    void childLeftPaddingChanged(int padding);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    DefaultCardPainter::Look m_look;
    QVBoxLayout *m_column;
};

} // namespace kestrio
