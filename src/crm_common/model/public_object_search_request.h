/*
 * Describes the body of a search request: filter groups built from FilterGroup and Filter records,
 * sort and property names as plain strings, a free-text query, and the limit and after values that
 * select the page.
 */
#pragma once

#include "crm_common/model/filter_group.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// PublicObjectSearchRequest: a search for CRM objects. One declaration for both CRM packages; P is the
// package's tag.
template <class P> struct PublicObjectSearchRequestFields {
    using Package = P;
    static constexpr const char *modelName = "PublicObjectSearchRequest";

    QList<kestrio::records::Record<FilterGroupFields<P>>> filterGroups;
    QList<QString> sorts;
    std::optional<QString> query;
    QList<QString> properties;
    std::optional<qint64> limit;
    // after is a number here, while the cursor an answer returns in NextPage.after is a QString,
    // so it has to be converted before it can be sent back.
    std::optional<qint64> after;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("filterGroups", &PublicObjectSearchRequestFields::filterGroups),
            kestrio::records::always("sorts", &PublicObjectSearchRequestFields::sorts),
            kestrio::records::optional("query", &PublicObjectSearchRequestFields::query),
            kestrio::records::always("properties", &PublicObjectSearchRequestFields::properties),
            kestrio::records::required("limit", &PublicObjectSearchRequestFields::limit),
            kestrio::records::required("after", &PublicObjectSearchRequestFields::after),
        };
    }
};

} // namespace crm_common
