/*
 * Adds configured API keys to a request. It takes the request's apiKey schemes from getAuthInfo
 * and, for each scheme whose name has a key, inserts that key under the scheme's keyName.
 */
#pragma once

#include "platform/records/client/auth_interceptor.h"

namespace kestrio::records {

// Puts a configured API key into the query or a header, as each listed
// "apiKey" scheme says. The packages configure no keys.
template <class P> class ApiKeyAuthInterceptor : public AuthInterceptor<P> {
public:
    explicit ApiKeyAuthInterceptor(QMap<QString, QString> apiKeys = {})
        : m_apiKeys(std::move(apiKeys))
    {
    }

    std::optional<HttpError> onRequest(RequestOptions &options) override
    {
        const auto entries = AuthInterceptor<P>::getAuthInfo(
            options, [](const auto &entry) { return entry.value(QStringLiteral("type")) == u"apiKey"; });
        if (!entries)
            return AuthInterceptor<P>::malformed(
                options, QStringLiteral("security schemes are not a list of text maps"));
        for (const auto &entry : *entries) {
            const auto name = entry.constFind(QStringLiteral("name"));
            const auto keyName = entry.constFind(QStringLiteral("keyName"));
            const auto where = entry.constFind(QStringLiteral("where"));
            // A scheme missing any of the three fields fails the whole request, even when no key
            // is configured for it, because this check comes before the key lookup.
            if (name == entry.constEnd() || keyName == entry.constEnd() || where == entry.constEnd())
                return AuthInterceptor<P>::malformed(
                    options, QStringLiteral("an API key scheme lacks name, keyName or where"));
            const auto key = m_apiKeys.constFind(*name);
            // Unlike the basic and bearer interceptors, this one applies every matching scheme,
            // not just the first.
            if (key == m_apiKeys.constEnd())
                continue;
            // Any location other than "query" puts the key in a header.
            if (*where == u"query")
                options.queryParameters.insert(*keyName, *key);
            else
                options.headers.insert(*keyName, *key);
        }
        return std::nullopt;
    }

private:
    QMap<QString, QString> m_apiKeys;
};

} // namespace kestrio::records
