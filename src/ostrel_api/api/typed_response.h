#pragma once

#include "platform/http/request_options.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <utility>

namespace ostrel_api {

// An answer of the backend with its body decoded into the answer record.
template<class T>
struct TypedResponse {
    T data;
    QList<std::pair<QByteArray, QByteArray>> headers;
    bool isRedirect = false;
    kestrio::RequestOptions requestOptions;
    QList<QUrl> redirects;
    int statusCode = 0;
    QString statusMessage;
    QVariantMap extra;
};

} // namespace ostrel_api
