/*
 * Declares the category attached to a batch error: a name plus an HTTP status given as one of 62
 * named enumerators. The enumeration carries its own table of names, reached through a hidden
 * friend, so the records library can find them for this type. ErrorCategoryFields stores an
 * optional of that enumeration and lists it in fields() next to the name.
 */
#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// ErrorCategoryHttpStatusEnum: HTTP status names; no value carries a number; each value's wire name is its
// name.
template <class P> struct ErrorCategoryHttpStatusEnumOf {
    // The enumerators take the default values 0 to 61 in declaration order. Nothing here ties them
    // to numeric HTTP codes, so code that needs the number must map it itself.
    enum class Value {
        CONTINUE,
        SWITCHING_PROTOCOLS,
        PROCESSING,
        OK,
        CREATED,
        ACCEPTED,
        NON_AUTHORITATIVE_INFORMATION,
        NO_CONTENT,
        RESET_CONTENT,
        PARTIAL_CONTENT,
        MULTI_STATUS,
        ALREADY_REPORTED,
        IM_USED,
        MULTIPLE_CHOICES,
        MOVED_PERMANENTLY,
        FOUND,
        SEE_OTHER,
        NOT_MODIFIED,
        USE_PROXY,
        TEMPORARY_REDIRECT,
        PERMANENT_REDIRECT,
        BAD_REQUEST,
        UNAUTHORIZED,
        PAYMENT_REQUIRED,
        FORBIDDEN,
        NOT_FOUND,
        METHOD_NOT_ALLOWED,
        NOT_ACCEPTABLE,
        PROXY_AUTHENTICATION_REQUIRED,
        REQUEST_TIMEOUT,
        CONFLICT,
        GONE,
        LENGTH_REQUIRED,
        PRECONDITION_FAILED,
        REQUEST_ENTITY_TOO_LARGE,
        REQUEST_URI_TOO_LONG,
        UNSUPPORTED_MEDIA_TYPE,
        REQUESTED_RANGE_NOT_SATISFIABLE,
        EXPECTATION_FAILED,
        IM_A_TEAPOT,
        MISDIRECTED_REQUEST,
        UNPROCESSABLE_ENTITY,
        LOCKED,
        FAILED_DEPENDENCY,
        UPGRADE_REQUIRED,
        PRECONDITION_REQUIRED,
        TOO_MANY_REQUESTS,
        REQUEST_HEADERS_FIELDS_TOO_LARGE,
        INTERNAL_STALE_SERVICE_DISCOVERY,
        UNAVAILABLE_FOR_LEGAL_REASONS,
        MIGRATION_IN_PROGRESS,
        INTERNAL_SERVER_ERROR,
        NOT_IMPLEMENTED,
        BAD_GATEWAY,
        SERVICE_UNAVAILABLE,
        GATEWAY_TIMEOUT,
        HTTP_VERSION_NOT_SUPPORTED,
        VARIANT_ALSO_NEGOTIATES,
        INSUFFICIENT_STORAGE,
        LOOP_DETECTED,
        NOT_EXTENDED,
        NETWORK_AUTHENTICATION_REQUIRED
    };
    // This is a hidden friend, found only by argument-dependent lookup with a Value argument, so
    // each instantiation for a package P gets its own table without a namespace-scope declaration.
    // The parameter is unnamed because only its type selects the overload.
    friend constexpr kestrio::records::EnumTable<Value, 62> recordEnumTable(Value)
    {
        // The first string names the enumeration, and the 62 names follow in the same order as the
        // enumerators above. A new value needs its name at the same position and the count in the
        // return type raised to match.
        return {"ErrorCategoryHttpStatusEnum",
                {"CONTINUE",
                 "SWITCHING_PROTOCOLS",
                 "PROCESSING",
                 "OK",
                 "CREATED",
                 "ACCEPTED",
                 "NON_AUTHORITATIVE_INFORMATION",
                 "NO_CONTENT",
                 "RESET_CONTENT",
                 "PARTIAL_CONTENT",
                 "MULTI_STATUS",
                 "ALREADY_REPORTED",
                 "IM_USED",
                 "MULTIPLE_CHOICES",
                 "MOVED_PERMANENTLY",
                 "FOUND",
                 "SEE_OTHER",
                 "NOT_MODIFIED",
                 "USE_PROXY",
                 "TEMPORARY_REDIRECT",
                 "PERMANENT_REDIRECT",
                 "BAD_REQUEST",
                 "UNAUTHORIZED",
                 "PAYMENT_REQUIRED",
                 "FORBIDDEN",
                 "NOT_FOUND",
                 "METHOD_NOT_ALLOWED",
                 "NOT_ACCEPTABLE",
                 "PROXY_AUTHENTICATION_REQUIRED",
                 "REQUEST_TIMEOUT",
                 "CONFLICT",
                 "GONE",
                 "LENGTH_REQUIRED",
                 "PRECONDITION_FAILED",
                 "REQUEST_ENTITY_TOO_LARGE",
                 "REQUEST_URI_TOO_LONG",
                 "UNSUPPORTED_MEDIA_TYPE",
                 "REQUESTED_RANGE_NOT_SATISFIABLE",
                 "EXPECTATION_FAILED",
                 "IM_A_TEAPOT",
                 "MISDIRECTED_REQUEST",
                 "UNPROCESSABLE_ENTITY",
                 "LOCKED",
                 "FAILED_DEPENDENCY",
                 "UPGRADE_REQUIRED",
                 "PRECONDITION_REQUIRED",
                 "TOO_MANY_REQUESTS",
                 "REQUEST_HEADERS_FIELDS_TOO_LARGE",
                 "INTERNAL_STALE_SERVICE_DISCOVERY",
                 "UNAVAILABLE_FOR_LEGAL_REASONS",
                 "MIGRATION_IN_PROGRESS",
                 "INTERNAL_SERVER_ERROR",
                 "NOT_IMPLEMENTED",
                 "BAD_GATEWAY",
                 "SERVICE_UNAVAILABLE",
                 "GATEWAY_TIMEOUT",
                 "HTTP_VERSION_NOT_SUPPORTED",
                 "VARIANT_ALSO_NEGOTIATES",
                 "INSUFFICIENT_STORAGE",
                 "LOOP_DETECTED",
                 "NOT_EXTENDED",
                 "NETWORK_AUTHENTICATION_REQUIRED"}};
    }
};

// ErrorCategory: the kind of a failure. One declaration for both CRM packages; P is the package's tag.
template <class P> struct ErrorCategoryFields {
    using Package = P;
    static constexpr const char *modelName = "ErrorCategory";

    std::optional<QString> name;
    // typename is needed because Value depends on P. Holding an optional of the enum keeps an
    // unset status distinct from CONTINUE, the enumerator with value 0.
    std::optional<typename ErrorCategoryHttpStatusEnumOf<P>::Value> httpStatus;

    static constexpr auto fields()
    {
        // Both entries are marked required even though both members are std::optional, so the C++
        // type alone does not say which keys the data must hold.
        return std::tuple{
            kestrio::records::required("name", &ErrorCategoryFields::name),
            kestrio::records::required("httpStatus", &ErrorCategoryFields::httpStatus),
        };
    }
};

} // namespace crm_common
