#pragma once

#include "crm_common/auth/bearer_token_header.h"

namespace crm_common {

// Bearer tokens for "http" schemes with "scheme" "bearer". The packages configure none.
template<class P>
class BearerAuthInterceptor : public AuthInterceptor<P> {
public:
    explicit BearerAuthInterceptor(QMap<QString, QString> tokens = {}) : m_tokens(std::move(tokens)) {}

    std::optional<kestrio::HttpError> onRequest(kestrio::RequestOptions &options) override
    {
        return BearerTokenHeader<P>::apply(options, m_tokens, [](const auto &entry) {
            return entry.value(QStringLiteral("type")) == u"http" && entry.value(QStringLiteral("scheme")) == u"bearer";
        });
    }

private:
    QMap<QString, QString> m_tokens;
};

} // namespace crm_common
