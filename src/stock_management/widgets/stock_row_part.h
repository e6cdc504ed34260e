#pragma once

#include <QRect>
#include <QString>

namespace kestrio {

// One thing a user acts on inside a painted stock row.
struct StockRowPart {
    enum Kind {
        // Opens the cylinder (side column or product page).
        choose,
        // Puts the cylinder's product into the cart (list rows).
        cart,
        // Opens or closes a card.
        details,
        // Puts the card's product into the cart.
        reorder,
    };
    Kind kind = choose;
    QRect rect;
    QString accessibleName;
};

} // namespace kestrio
