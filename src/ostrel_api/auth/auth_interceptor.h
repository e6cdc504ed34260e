#pragma once

#include "platform/http/request_interceptor.h"
#include "platform/http/request_options.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace ostrel_api {

// The common part of the authorization interceptors: the security entries an
// operation declares travel in the request's extra map under "secure".
class AuthInterceptor : public kestrio::RequestInterceptor {
public:
    using SecurityEntry = QMap<QString, QString>;

    // The "secure" entries for which the predicate holds, in order; empty when
    // the request declares none.
    [[nodiscard]] static QList<SecurityEntry>
    getAuthInfo(const kestrio::RequestOptions &options,
                const std::function<bool(const SecurityEntry &)> &predicate);
};

} // namespace ostrel_api
