#pragma once

#include "common/displayable.h"

#include <QList>
#include <QString>

namespace kestrio {

// How the stock list is ordered: by product name, ascending or descending.
class StockManagementSortType : public Displayable {
public:
    enum Value {
        nameAsc,
        nameDesc,
    };

    StockManagementSortType(Value value = nameAsc)
        : m_value(value)
    {
    }
    StockManagementSortType(const StockManagementSortType &) = default;
    StockManagementSortType &operator=(const StockManagementSortType &) = default;

    [[nodiscard]] Value value() const { return m_value; }
    // "PRODUCT ↑" or "PRODUCT ↓" in the current locale.
    [[nodiscard]] QString display(const S &s) const override;

    [[nodiscard]] static QList<StockManagementSortType> values() { return {nameAsc, nameDesc}; }

    bool operator==(const StockManagementSortType &other) const { return m_value == other.m_value; }

private:
    Value m_value;
};

} // namespace kestrio
