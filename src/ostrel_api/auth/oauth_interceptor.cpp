/*
 * For the first entry of type oauth or oauth2 whose name has a stored token, sets Authorization to
 * Bearer followed by that token. Entries without a token are skipped, later ones are ignored, and
 * no error is returned.
 */
#include "ostrel_api/auth/oauth_interceptor.h"

namespace ostrel_api {

std::optional<kestrio::HttpError> OAuthInterceptor::onRequest(kestrio::RequestOptions &options)
{
    const QList<SecurityEntry> entries = getAuthInfo(options, [](const SecurityEntry &entry) {
        const QString type = entry.value(QStringLiteral("type"));
        return type == u"oauth" || type == u"oauth2";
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
