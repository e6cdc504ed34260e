#pragma once

namespace kestrio {

enum class HttpErrorKind {
    connectTimeout, // no connection (or no request sent) within the connect time-out
    receiveTimeout, // no data within the receive time-out
    badResponse,    // a status outside the accepted range; the error carries the response
    cancel,         // cancelled by the caller or by the client going away
    other,          // connection failures, TLS failures, unusable options, unreadable answers
};

} // namespace kestrio
