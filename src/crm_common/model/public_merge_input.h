#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// PublicMergeInput: the two objects of a merge. One declaration for both CRM packages; P is the package's
// tag.
template <class P> struct PublicMergeInputFields {
    using Package = P;
    static constexpr const char *modelName = "PublicMergeInput";

    std::optional<QString> primaryObjectId;
    std::optional<QString> objectIdToMerge;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("primaryObjectId", &PublicMergeInputFields::primaryObjectId),
            kestrio::records::required("objectIdToMerge", &PublicMergeInputFields::objectIdToMerge),
        };
    }
};

} // namespace crm_common
