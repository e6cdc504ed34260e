/*
 * For each apiKey entry whose name has a stored key, adds that key under the entry's keyName: as a
 * query parameter when where is query, otherwise as a header. Entries without a stored key are
 * skipped, and no error is ever returned.
 */
#include "ostrel_api/auth/api_key_auth_interceptor.h"

namespace ostrel_api {

std::optional<kestrio::HttpError> ApiKeyAuthInterceptor::onRequest(kestrio::RequestOptions &options)
{
    const QList<SecurityEntry> entries = getAuthInfo(options, [](const SecurityEntry &entry) {
        return entry.value(QStringLiteral("type")) == u"apiKey";
    });
    for (const SecurityEntry &entry : entries) {
        const auto key = apiKeys.constFind(entry.value(QStringLiteral("name")));
        if (key == apiKeys.constEnd())
            continue;
        const QString keyName = entry.value(QStringLiteral("keyName"));
        if (entry.value(QStringLiteral("where")) == u"query")
            options.queryParameters.insert(keyName, *key);
        else
            options.headers.insert(keyName, *key);
    }
    return std::nullopt;
}

} // namespace ostrel_api
