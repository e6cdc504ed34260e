/*
 * For the first http entry with scheme bearer whose name has a stored token, sets Authorization to
 * Bearer followed by that token. Entries without a token are skipped, later matches are ignored,
 * and no error is ever returned.
 */
#include "ostrel_api/auth/bearer_auth_interceptor.h"

namespace ostrel_api {

std::optional<kestrio::HttpError> BearerAuthInterceptor::onRequest(kestrio::RequestOptions &options)
{
    const QList<SecurityEntry> entries = getAuthInfo(options, [](const SecurityEntry &entry) {
        return entry.value(QStringLiteral("type")) == u"http"
            && entry.value(QStringLiteral("scheme")) == u"bearer";
    });
    for (const SecurityEntry &entry : entries) {
        const auto token = tokens.constFind(entry.value(QStringLiteral("name")));
        if (token != tokens.constEnd()) {
            options.headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") % *token);
            break;
        }
    }
    return std::nullopt;
}

} // namespace ostrel_api
