#pragma once

#include "platform/records/client/auth_interceptor.h"

#include <QStringBuilder>

namespace kestrio::records {

// Sets "Authorization: Bearer <token>" for the first passing scheme whose name
// has a token; shared by the OAuth and the bearer interceptor.
template <class P> struct BearerTokenHeader {
    template <class Predicate>
    static std::optional<HttpError> apply(RequestOptions &options, const QMap<QString, QString> &tokens,
                                          Predicate predicate)
    {
        const auto entries = AuthInterceptor<P>::getAuthInfo(options, predicate);
        if (!entries) {
            HttpError error;
            error.kind = HttpErrorKind::other;
            error.requestOptions = options;
            error.message = QStringLiteral("security schemes are not a list of text maps");
            return error;
        }
        for (const auto &entry : *entries) {
            const auto token = tokens.constFind(entry.value(QStringLiteral("name")));
            if (token != tokens.constEnd()) {
                options.headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") % *token);
                break;
            }
        }
        return std::nullopt;
    }
};

} // namespace kestrio::records
