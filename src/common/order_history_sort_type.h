#pragma once

#include "common/displayable.h"

#include <QList>
#include <QString>

namespace kestrio {

// The order history's sort: the two product sorts order the flat item list by
// name, the two order sorts the orders by customer order number.
class OrderHistorySortType : public Displayable {
public:
    enum Value { nameAsc, nameDesc, orderAsc, orderDesc };

    constexpr OrderHistorySortType(Value value = nameAsc)
        : m_value(value)
    {
    }
    OrderHistorySortType(const OrderHistorySortType &) = default;
    OrderHistorySortType &operator=(const OrderHistorySortType &) = default;

    [[nodiscard]] constexpr Value value() const { return m_value; }
    [[nodiscard]] constexpr bool isProductSort() const { return m_value == nameAsc || m_value == nameDesc; }
    [[nodiscard]] constexpr bool isAscending() const { return m_value == nameAsc || m_value == orderAsc; }

    // "PRODUCT ↑", "ORDER ↓"...
    QString display(const S &s) const override;
    // "OrderHistorySortType.nameAsc"
    [[nodiscard]] QString toString() const;

    static QList<OrderHistorySortType> values() { return {nameAsc, nameDesc, orderAsc, orderDesc}; }

    friend constexpr bool operator==(const OrderHistorySortType &a, const OrderHistorySortType &b)
    {
        return a.m_value == b.m_value;
    }

private:
    Value m_value;
};

} // namespace kestrio
