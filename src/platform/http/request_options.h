#pragma once

#include <QDebug>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <optional>

namespace kestrio {

// One request. HttpClient::resolveOptions lays these over the client's
// BaseOptions (base URL and time-outs left unset here are taken from there)
// before the interceptors see them.
struct RequestOptions {
    RequestOptions() = default;
    RequestOptions(QString httpMethod, QString relativePath)
        : method(std::move(httpMethod))
        , path(std::move(relativePath))
    {
    }

    QString method = QStringLiteral("GET");
    // Relative to the base URL, or an absolute http(s) URL.
    QString path;
    QMap<QString, QString> headers;
    QMap<QString, QString> queryParameters;
    // Values for interceptors; never sent.
    QVariantMap extra;
    // Sent as Content-Type when not empty (it wins over a Content-Type header).
    QString contentType;
    QUrl baseUrl;
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout;
    // Whether the transport may send the request again on its own when the
    // connection drops before the answer, though the server may have acted
    // on it already. Unset: only the idempotent methods GET, HEAD, PUT,
    // DELETE and OPTIONS are repeatable.
    std::optional<bool> repeatable;

    [[nodiscard]] bool isRepeatable() const;

    // The full address: an absolute path as it is, otherwise the base URL
    // and the path joined by one slash; query parameters added.
    [[nodiscard]] QUrl url() const;
    // For debug output: header values that may hold credentials and all
    // query values are replaced by "<redacted>".
    [[nodiscard]] QString toString() const;

    friend bool operator==(const RequestOptions &, const RequestOptions &) = default;
};

QDebug operator<<(QDebug debug, const RequestOptions &options);

} // namespace kestrio
