#pragma once

#include "ostrel_api/auth/auth_interceptor.h"

namespace ostrel_api {

// Sets "Authorization: Bearer <token>" for the first declared OAuth scheme
// that has a token.
class OAuthInterceptor : public AuthInterceptor {
public:
    QMap<QString, QString> tokens;

    std::optional<kestrio::HttpError> onRequest(kestrio::RequestOptions &options) override;
};

} // namespace ostrel_api
