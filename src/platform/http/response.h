#pragma once

#include "platform/http/request_options.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <utility>

namespace kestrio {

// An answer as received. Redirects are never followed, so a 3xx answer
// arrives here with isRedirect set and redirects empty.
struct Response {
    QByteArray data;
    QList<std::pair<QByteArray, QByteArray>> headers;
    int statusCode = 0;
    QString statusMessage;
    RequestOptions requestOptions;
    bool isRedirect = false;
    QList<QUrl> redirects;
    QVariantMap extra;

    // The first header of that name (case-insensitive), or empty.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;

    friend bool operator==(const Response &, const Response &) = default;
};

} // namespace kestrio
