/*
 * Describes one failed item in a batch answer: a status, an optional id, an ErrorCategory record
 * whose HTTP status is an enumeration, a subCategory of any JSON shape, the message, and lists and
 * maps of detail. Unlike ErrorFields, its errors, context and links are plain containers rather
 * than optionals.
 */
#pragma once

#include "crm_common/model/error_category.h"
#include "crm_common/model/error_detail.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// StandardError: one error in a batch result. One declaration for both CRM packages; P is the package's tag.
template <class P> struct StandardErrorFields {
    using Package = P;
    static constexpr const char *modelName = "StandardError";

    std::optional<QString> status;
    std::optional<QString> id;
    std::optional<kestrio::records::Record<ErrorCategoryFields<P>>> category;
    // This is held as a JsonValue, so it is not limited to a string as ErrorDetail's subCategory
    // is.
    std::optional<kestrio::JsonValue> subCategory;
    std::optional<QString> message;
    QList<kestrio::records::Record<ErrorDetailFields<P>>> errors;
    kestrio::records::OrderedMap<QList<QString>> context;
    kestrio::records::OrderedMap<QString> links;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("status", &StandardErrorFields::status),
            kestrio::records::optional("id", &StandardErrorFields::id),
            kestrio::records::required("category", &StandardErrorFields::category),
            kestrio::records::optional("subCategory", &StandardErrorFields::subCategory),
            kestrio::records::required("message", &StandardErrorFields::message),
            kestrio::records::always("errors", &StandardErrorFields::errors),
            kestrio::records::always("context", &StandardErrorFields::context),
            kestrio::records::always("links", &StandardErrorFields::links),
        };
    }
};

} // namespace crm_common
