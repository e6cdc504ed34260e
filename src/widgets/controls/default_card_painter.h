#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace kestrio {

// The look of a card, kept in one place so that the card widget and the item delegates of
// long lists draw the same card.
class DefaultCardPainter {
public:
    struct Look {
        // Invalid: no stripe.
        QColor stripeColor;
        bool elevated = false;
        bool square = false;
    };

    static constexpr double kStripeWidth = 8;
    static constexpr double kElevation = 4;

    // Corner radius 16, or 0 for a square card.
    static double radius(const Look &look);
    static QPainterPath shape(const QRectF &rect, const Look &look);

    // Left padding of the card's children: 16, or 8 beside a stripe; right padding 16.
    static int childLeftPadding(const Look &look);
    static int childRightPadding();
    // Where the column of children starts: after the stripe's box, when there is one.
    static int columnLeft(const Look &look);
    // The rectangle a padded child's content takes inside the card.
    static QRectF childContentRect(const QRectF &rect, const Look &look);

    // The shadow of an elevated card lies outside `rect`; delegates leave room for it.
    static void paintShadow(QPainter &painter, const QRectF &rect, const Look &look);
    // Surface and stripe, clipped to the card's shape with anti-aliasing.
    static void paint(QPainter &painter, const QRectF &rect, const Look &look);
};

} // namespace kestrio
