/*
 * Handles http schemes whose scheme is bearer. The lookup, the error on a malformed "secure" value
 * and the header itself are left to BearerTokenHeader::apply with this test.
 */
#pragma once

#include "platform/records/client/bearer_token_header.h"

namespace kestrio::records {

// Bearer tokens for "http" schemes with "scheme" "bearer". The packages configure none.
template <class P> class BearerAuthInterceptor : public AuthInterceptor<P> {
public:
    explicit BearerAuthInterceptor(QMap<QString, QString> tokens = {})
        : m_tokens(std::move(tokens))
    {
    }

    std::optional<HttpError> onRequest(RequestOptions &options) override
    {
        return BearerTokenHeader<P>::apply(options, m_tokens, [](const auto &entry) {
            return entry.value(QStringLiteral("type")) == u"http"
                   && entry.value(QStringLiteral("scheme")) == u"bearer";
        });
    }

private:
    QMap<QString, QString> m_tokens;
};

} // namespace kestrio::records
