#pragma once

#include "ostrel_api/auth/auth_interceptor.h"

namespace ostrel_api {

// Puts the key of every declared API-key scheme that has one into the query
// or the headers, under the scheme's "keyName".
class ApiKeyAuthInterceptor : public AuthInterceptor {
public:
    QMap<QString, QString> apiKeys;

    std::optional<kestrio::HttpError> onRequest(kestrio::RequestOptions &options) override;
};

} // namespace ostrel_api
