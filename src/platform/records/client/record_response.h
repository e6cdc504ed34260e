#pragma once

#include "platform/http/response.h"

namespace crm_common {

// An operation's answer: the model read from the body, and the response as
// received (headers, status, request options, redirect flag, extra values).
template<class T>
struct ApiResponse {
    T data;
    kestrio::Response response;
};

} // namespace crm_common
