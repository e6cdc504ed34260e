#include "api/model/error_description.h"

namespace kestrio {

namespace {

// English texts of the catalogue keys until the string accessors are wired in.
QString catalogueText(ApiErrorType type)
{
    switch (type) {
    case ApiErrorType::network:
        return QStringLiteral("Network error. Check your internet connection.");
    case ApiErrorType::server:
        return QStringLiteral("Server error.");
    case ApiErrorType::userInput:
        return QStringLiteral("Invalid credentials.");
    case ApiErrorType::forbidden:
        return QStringLiteral("Task Forbidden.");
    case ApiErrorType::missingAuthData:
        return QStringLiteral("Authorization missing.");
    case ApiErrorType::notFound:
        return QStringLiteral("Not found.");
    case ApiErrorType::unknown:
    case ApiErrorType::none:
        break;
    }
    return QStringLiteral("Unexpected Error.");
}

} // namespace

std::optional<QString> ErrorDescription::description(ApiErrorType type)
{
    if (type == ApiErrorType::none)
        return std::nullopt;
    return catalogueText(type);
}

} // namespace kestrio
