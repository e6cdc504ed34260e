#pragma once

#include "api/model/eorder_item.h"

#include <QList>
#include <QString>

namespace kestrio {

// The re-order the cart builds; the facade fills in the sales organisation.
struct EOrder {
    QString reference;
    QString soldTo;
    QString city;
    QString street;
    QString postcode;
    QString comment;
    QString deliveryDate; // "yyyy-MM-dd"
    QList<EOrderItem> items;
    QString vkorg;
    QString shipTo;
    QString housenum;

    // A copy with only the sales organisation replaced.
    [[nodiscard]] EOrder copyWith(const QString &newVkorg) const
    {
        EOrder copy = *this;
        copy.vkorg = newVkorg;
        return copy;
    }

    friend bool operator==(const EOrder &, const EOrder &) = default;
};

} // namespace kestrio
