#pragma once

#include "ostrel_api/auth/auth_interceptor.h"
#include "ostrel_api/auth/basic_auth_info.h"

namespace ostrel_api {

// Looks up the credentials of declared basic schemes; it adds nothing, since
// the backend authenticates by the access identifier in the body.
class BasicAuthInterceptor : public AuthInterceptor {
public:
    QMap<QString, BasicAuthInfo> authInfo;

    std::optional<kestrio::HttpError> onRequest(kestrio::RequestOptions &options) override;
};

} // namespace ostrel_api
