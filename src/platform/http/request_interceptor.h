#pragma once

#include "platform/http/http_error.h"
#include "platform/http/request_options.h"

#include <optional>

namespace kestrio {

// One step of an HttpClient's interceptor chain, run in chain order before a
// request is sent. It may change the options (headers, query parameters, ...)
// and passes the request on by returning none, or rejects it by returning the
// error that the request then fails with.
class RequestInterceptor {
public:
    virtual ~RequestInterceptor() = default;
    virtual std::optional<HttpError> onRequest(RequestOptions &options) = 0;
};

} // namespace kestrio
