/*
 * Reads the request's secure list and returns, in their order, the entries the predicate accepts,
 * with every value turned into text. A request without a secure key gives an empty list, and an
 * entry that is not a map reaches the predicate as an empty entry.
 */
#include "ostrel_api/auth/auth_interceptor.h"

#include <QVariantList>
#include <QVariantMap>

namespace ostrel_api {

QList<AuthInterceptor::SecurityEntry>
AuthInterceptor::getAuthInfo(const kestrio::RequestOptions &options,
                             const std::function<bool(const SecurityEntry &)> &predicate)
{
    QList<SecurityEntry> found;
    const auto secure = options.extra.constFind(QStringLiteral("secure"));
    if (secure == options.extra.constEnd())
        return found;
    const QVariantList entries = secure->toList();
    for (const QVariant &entry : entries) {
        SecurityEntry converted;
        const QVariantMap map = entry.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            converted.insert(it.key(), it.value().toString());
        if (predicate(converted))
            found.append(converted);
    }
    return found;
}

} // namespace ostrel_api
