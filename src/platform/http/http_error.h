#pragma once

#include "platform/http/http_error_kind.h"
#include "platform/http/request_options.h"
#include "platform/http/response.h"

#include <QDebug>
#include <QString>

#include <optional>

namespace kestrio {

// A failed request: its kind, the options it was sent with, the response when
// one arrived (always for badResponse) and a message for the console.
struct HttpError {
    HttpErrorKind kind = HttpErrorKind::other;
    RequestOptions requestOptions;
    std::optional<Response> response;
    QString message;
    // The status the server answered with, also where the response is left out
    // because what followed its headers failed (a body that broke off, a
    // stall); 0 when no status line came. A request that creates something
    // was taken once the server answered it with 2xx, whatever followed.
    int receivedStatus = 0;

    [[nodiscard]] int statusCode() const { return response ? response->statusCode : 0; }
    // The server answered 2xx before the failure: what the request asked for
    // was done, even though its answer did not arrive whole.
    [[nodiscard]] bool receivedSuccessStatus() const
    {
        return receivedStatus >= 200 && receivedStatus <= 299;
    }
    // Credentials in headers and query values print as "<redacted>"; bodies
    // are never printed.
    [[nodiscard]] QString toString() const;
    [[nodiscard]] static QString kindName(HttpErrorKind kind);

    friend bool operator==(const HttpError &, const HttpError &) = default;
};

QDebug operator<<(QDebug debug, const HttpError &error);

} // namespace kestrio
