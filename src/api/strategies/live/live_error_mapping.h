#pragma once

#include "api/model/api_error_type.h"
#include "platform/http/http_error.h"

namespace kestrio {

// How a failed backend or CRM call becomes an error type. The status is the
// one of the answer the error carries, 0 when there was none.
class LiveErrorMapping {
public:
    [[nodiscard]] static ApiErrorType forLogin(const HttpError &error);
    // Every operation but the log-in, the CRM calls included.
    [[nodiscard]] static ApiErrorType forOperation(const HttpError &error);
};

} // namespace kestrio
