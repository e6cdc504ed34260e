/*
 * Turns each ApiErrorType value into its bare name, and into that name prefixed with the enum's
 * own name.
 */
#include "api/model/api_error_type.h"

namespace kestrio {

QString apiErrorTypeName(ApiErrorType type)
{
    switch (type) {
    case ApiErrorType::none:
        return QStringLiteral("none");
    case ApiErrorType::network:
        return QStringLiteral("network");
    case ApiErrorType::server:
        return QStringLiteral("server");
    case ApiErrorType::userInput:
        return QStringLiteral("userInput");
    case ApiErrorType::unknown:
        return QStringLiteral("unknown");
    case ApiErrorType::forbidden:
        return QStringLiteral("forbidden");
    case ApiErrorType::missingAuthData:
        return QStringLiteral("missingAuthData");
    case ApiErrorType::notFound:
        return QStringLiteral("notFound");
    }
    // Reached only by a value outside the enumerators, such as one cast from an int; it reads as
    // unknown.
    return QStringLiteral("unknown");
}

QString textForm(ApiErrorType type)
{
    // For network this gives "ApiErrorType.network".
    return QStringLiteral("ApiErrorType.") % apiErrorTypeName(type);
}

} // namespace kestrio
