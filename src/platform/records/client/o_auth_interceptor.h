#pragma once

#include "crm_common/auth/bearer_token_header.h"

namespace crm_common {

// OAuth tokens for "oauth"/"oauth2" schemes. The packages configure none.
template<class P>
class OAuthInterceptor : public AuthInterceptor<P> {
public:
    explicit OAuthInterceptor(QMap<QString, QString> tokens = {}) : m_tokens(std::move(tokens)) {}

    std::optional<kestrio::HttpError> onRequest(kestrio::RequestOptions &options) override
    {
        return BearerTokenHeader<P>::apply(options, m_tokens, [](const auto &entry) {
            const QString type = entry.value(QStringLiteral("type"));
            return type == u"oauth" || type == u"oauth2";
        });
    }

private:
    QMap<QString, QString> m_tokens;
};

} // namespace crm_common
