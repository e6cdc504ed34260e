#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// FilterOperator_Enum: the comparison of a filter; each value's wire name is its name.
template <class P> struct FilterOperator_EnumOf {
    enum class Value {
        EQ,
        NEQ,
        LT,
        LTE,
        GT,
        GTE,
        BETWEEN,
        IN,
        NOT_IN,
        HAS_PROPERTY,
        NOT_HAS_PROPERTY,
        CONTAINS_TOKEN,
        NOT_CONTAINS_TOKEN
    };
    friend constexpr kestrio::records::EnumTable<Value, 13> recordEnumTable(Value)
    {
        return {"FilterOperator_Enum",
                {"EQ", "NEQ", "LT", "LTE", "GT", "GTE", "BETWEEN", "IN", "NOT_IN", "HAS_PROPERTY",
                 "NOT_HAS_PROPERTY", "CONTAINS_TOKEN", "NOT_CONTAINS_TOKEN"}};
    }
};

// Filter: one condition on one property. One declaration for both CRM packages; P is the package's tag.
template <class P> struct FilterFields {
    using Package = P;
    static constexpr const char *modelName = "Filter";

    std::optional<QString> value;
    std::optional<QString> highValue;
    std::optional<QList<QString>> values;
    std::optional<QString> propertyName;
    std::optional<typename FilterOperator_EnumOf<P>::Value> operator_;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::optional("value", &FilterFields::value),
            kestrio::records::optional("highValue", &FilterFields::highValue),
            kestrio::records::optional("values", &FilterFields::values),
            kestrio::records::required("propertyName", &FilterFields::propertyName),
            kestrio::records::required("operator_", "operator", &FilterFields::operator_),
        };
    }
};

} // namespace crm_common
