/*
 * Describes the top-level failure body as a record whose members are all std::optional, so each
 * can be unset. fields() marks message, correlationId and category as required and the rest as
 * optional, and nests ErrorDetail records for the itemised errors.
 */
#pragma once

#include "crm_common/model/error_detail.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// Error: a failure report. One declaration for both CRM packages; P is the package's tag.
template <class P> struct ErrorFields {
    using Package = P;
    static constexpr const char *modelName = "Error";

    std::optional<QString> message;
    std::optional<QString> correlationId;
    std::optional<QString> category;
    std::optional<QString> subCategory;
    std::optional<QList<kestrio::records::Record<ErrorDetailFields<P>>>> errors;
    // Maps each context key to a list of strings, while links maps each key to a single string.
    std::optional<kestrio::records::OrderedMap<QList<QString>>> context;
    std::optional<kestrio::records::OrderedMap<QString>> links;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("message", &ErrorFields::message),
            kestrio::records::required("correlationId", &ErrorFields::correlationId),
            kestrio::records::required("category", &ErrorFields::category),
            kestrio::records::optional("subCategory", &ErrorFields::subCategory),
            kestrio::records::optional("errors", &ErrorFields::errors),
            kestrio::records::optional("context", &ErrorFields::context),
            kestrio::records::optional("links", &ErrorFields::links),
        };
    }
};

} // namespace crm_common
