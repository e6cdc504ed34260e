/*
 * Describes one item of an error's itemised list; ErrorFields and StandardErrorFields both hold
 * lists of these records.
 */
#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// ErrorDetail: one detail of a failure. One declaration for both CRM packages; P is the package's tag.
template <class P> struct ErrorDetailFields {
    using Package = P;
    static constexpr const char *modelName = "ErrorDetail";

    std::optional<QString> message;
    std::optional<QString> in_;
    std::optional<QString> code;
    std::optional<QString> subCategory;
    std::optional<kestrio::records::OrderedMap<QList<QString>>> context;

    static constexpr auto fields()
    {
        // The in_ entry takes two names, the member's own and then "in", the key it carries in the
        // data. Only message is marked required.
        return std::tuple{
            kestrio::records::required("message", &ErrorDetailFields::message),
            kestrio::records::optional("in_", "in", &ErrorDetailFields::in_),
            kestrio::records::optional("code", &ErrorDetailFields::code),
            kestrio::records::optional("subCategory", &ErrorDetailFields::subCategory),
            kestrio::records::optional("context", &ErrorDetailFields::context),
        };
    }
};

} // namespace crm_common
