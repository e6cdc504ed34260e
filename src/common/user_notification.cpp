/*
 * Turns a notification into the text the user reads: a known API error type wins over the free
 * message, and a failed barcode-status update gets the filling-status text in front.
 */
#include "common/user_notification.h"

#include "generated/l10n/s.h"

namespace kestrio {

namespace {

// Maps each error type to its catalogue string; none, and any value the switch does not match,
// give no text, so the caller falls back to the message.
std::optional<QString> errorText(UserApiErrorType type)
{
    switch (type) {
    case UserApiErrorType::none:
        return std::nullopt;
    case UserApiErrorType::network:
        return S::api_error_network();
    case UserApiErrorType::server:
        return S::api_error_server();
    case UserApiErrorType::userInput:
        return S::api_error_invalid_input();
    case UserApiErrorType::unknown:
        return S::api_error_unknown();
    case UserApiErrorType::forbidden:
        return S::api_error_forbidden();
    case UserApiErrorType::missingAuthData:
        return S::api_error_authorization_missing();
    case UserApiErrorType::notFound:
        return S::api_error_not_found();
    }
    return std::nullopt;
}

} // namespace

QString UserNotification::displayText() const
{
    const std::optional<QString> error = errorType ? errorText(*errorType) : std::nullopt;
    if (!error)
        return message;
    // E.g. updateBarcodeStatus with a network error gives the filling-status text, a space, then
    // the network-error text.
    if (taskType == UserTaskType::updateBarcodeStatus)
        return S::api_general_task_error_update_filling_status() % u' ' % *error;
    return *error;
}

} // namespace kestrio
