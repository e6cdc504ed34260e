/*
 * Selects the security entries of type http with scheme basic, or of type basic, and always
 * returns no error.
 */
#include "ostrel_api/auth/basic_auth_interceptor.h"

namespace ostrel_api {

std::optional<kestrio::HttpError> BasicAuthInterceptor::onRequest(kestrio::RequestOptions &options)
{
    const QList<SecurityEntry> entries = getAuthInfo(options, [](const SecurityEntry &entry) {
        const QString type = entry.value(QStringLiteral("type"));
        return (type == u"http" && entry.value(QStringLiteral("scheme")) == u"basic")
            || type == u"basic";
    });
    for (const SecurityEntry &entry : entries)
        Q_UNUSED(authInfo.value(entry.value(QStringLiteral("name"))))
    return std::nullopt;
}

} // namespace ostrel_api
