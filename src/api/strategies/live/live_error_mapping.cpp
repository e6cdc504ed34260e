/*
 * Turns a failed HTTP call into an ApiErrorType by the answer's status. The log-in rules and the
 * rules for other operations differ only for 3xx and for 401 or 403.
 */
#include "api/strategies/live/live_error_mapping.h"

namespace kestrio {

namespace {

ApiErrorType map(const HttpError &error, bool login)
{
    const int status = error.statusCode();
    // An answer that arrived with 200 but could not be read.
    if (status == 200 && error.kind == HttpErrorKind::other)
        return ApiErrorType::server;
    // A status below 300 counts as a network fault. That covers 0 when no answer came, and a 2xx
    // whose body failed in any way other than the case above.
    if (status < 300)
        return ApiErrorType::network;
    if (status < 400)
        return login ? ApiErrorType::network : ApiErrorType::server;
    // For the log-in, 401 or 403 is reported as userInput; for any other operation it is
    // forbidden.
    if (status == 401 || status == 403)
        return login ? ApiErrorType::userInput : ApiErrorType::forbidden;
    if (status == 404)
        return ApiErrorType::notFound;
    return ApiErrorType::server;
}

} // namespace

ApiErrorType LiveErrorMapping::forLogin(const HttpError &error)
{
    return map(error, true);
}

ApiErrorType LiveErrorMapping::forOperation(const HttpError &error)
{
    return map(error, false);
}

} // namespace kestrio
