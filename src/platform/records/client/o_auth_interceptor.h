/*
 * Accepts both oauth and oauth2 schemes and, through BearerTokenHeader::apply, sends the token of
 * the first one named in its map as a Bearer Authorization header.
 */
#pragma once

#include "platform/records/client/bearer_token_header.h"

namespace kestrio::records {

// OAuth tokens for "oauth"/"oauth2" schemes. The packages configure none.
template <class P> class OAuthInterceptor : public AuthInterceptor<P> {
public:
    explicit OAuthInterceptor(QMap<QString, QString> tokens = {})
        : m_tokens(std::move(tokens))
    {
    }

    std::optional<HttpError> onRequest(RequestOptions &options) override
    {
        return BearerTokenHeader<P>::apply(options, m_tokens, [](const auto &entry) {
            const QString type = entry.value(QStringLiteral("type"));
            return type == u"oauth" || type == u"oauth2";
        });
    }

private:
    QMap<QString, QString> m_tokens;
};

} // namespace kestrio::records
