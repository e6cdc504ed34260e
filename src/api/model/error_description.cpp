/*
 * Maps each error type to its user message from the localized string catalogue.
 */
#include "api/model/error_description.h"

#include "l10n/s.h"

namespace kestrio {

std::optional<QString> ErrorDescription::description(ApiErrorType type)
{
    switch (type) {
    case ApiErrorType::none:
        // No failure, so there is nothing to show.
        return std::nullopt;
    case ApiErrorType::network:
        return S::api_error_network();
    case ApiErrorType::server:
        return S::api_error_server();
    case ApiErrorType::userInput:
        return S::api_error_invalid_input();
    case ApiErrorType::unknown:
        return S::api_error_unknown();
    case ApiErrorType::forbidden:
        return S::api_error_forbidden();
    case ApiErrorType::missingAuthData:
        return S::api_error_authorization_missing();
    case ApiErrorType::notFound:
        return S::api_error_not_found();
    }
    // Only a value outside the enumerators gets here; it is shown as an unknown error.
    return S::api_error_unknown();
}

} // namespace kestrio
