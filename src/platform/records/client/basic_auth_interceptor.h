/*
 * Sets one Basic Authorization header from the first listed basic scheme whose name has
 * credentials. A "secure" value that is not a list of text maps becomes an error instead.
 */
#pragma once

#include "platform/records/client/auth_interceptor.h"
#include "platform/records/client/basic_auth_info.h"

#include <QByteArray>
#include <QStringBuilder>

namespace kestrio::records {

// Basic credentials for "http"/"basic" schemes and "basic" ones. The packages
// configure none.
template <class P> class BasicAuthInterceptor : public AuthInterceptor<P> {
public:
    explicit BasicAuthInterceptor(QMap<QString, BasicAuthInfo<P>> credentials = {})
        : m_credentials(std::move(credentials))
    {
    }

    std::optional<HttpError> onRequest(RequestOptions &options) override
    {
        const auto entries = AuthInterceptor<P>::getAuthInfo(options, [](const auto &entry) {
            const QString type = entry.value(QStringLiteral("type"));
            // Accepts both the http type with scheme basic and the plain basic type.
            return (type == u"http" && entry.value(QStringLiteral("scheme")) == u"basic") || type == u"basic";
        });
        if (!entries)
            return AuthInterceptor<P>::malformed(
                options, QStringLiteral("security schemes are not a list of text maps"));
        for (const auto &entry : *entries) {
            const auto info = m_credentials.constFind(entry.value(QStringLiteral("name")));
            if (info == m_credentials.constEnd())
                continue;
            // The credentials are joined as username:password, encoded as UTF-8 and then base64,
            // so "ab" and "cd" give "Basic YWI6Y2Q=".
            const QByteArray pair = (info->username % u':' % info->password).toUtf8();
            options.headers.insert(QStringLiteral("Authorization"),
                                   QStringLiteral("Basic ") % QString::fromLatin1(pair.toBase64()));
            // Only the first matching scheme sets the header.
            break;
        }
        return std::nullopt;
    }

private:
    QMap<QString, BasicAuthInfo<P>> m_credentials;
};

} // namespace kestrio::records
