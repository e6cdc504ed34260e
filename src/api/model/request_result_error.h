#pragma once

#include <QString>

namespace kestrio {

// Why a request to the CRM failed although every call succeeded.
enum class RequestResultError {
    contactNotFound,
};

// "RequestResultError.contactNotFound".
[[nodiscard]] QString textForm(RequestResultError error);

} // namespace kestrio
