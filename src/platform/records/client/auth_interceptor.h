#pragma once

#include "platform/http/request_interceptor.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kestrio::records {

// The base of a package's credential interceptors. An operation lists the
// security schemes it accepts under the extra value "secure": a list of maps
// from text to text ("type", "name", and per type "keyName"/"where" or "scheme").
template <class P> class AuthInterceptor : public RequestInterceptor {
public:
    using SchemeEntry = QMap<QString, QString>;

    // The listed schemes that pass the test, in list order; empty when the
    // request lists none; none when "secure" is not a list of text maps.
    [[nodiscard]] static std::optional<QList<SchemeEntry>>
    getAuthInfo(const RequestOptions &options, const std::function<bool(const SchemeEntry &)> &predicate)
    {
        const auto secure = options.extra.constFind(QStringLiteral("secure"));
        if (secure == options.extra.constEnd())
            return QList<SchemeEntry>();
        if (secure->typeId() != QMetaType::QVariantList)
            return std::nullopt;
        QList<SchemeEntry> out;
        for (const QVariant &item : secure->toList()) {
            if (item.typeId() != QMetaType::QVariantMap)
                return std::nullopt;
            SchemeEntry entry;
            const QVariantMap map = item.toMap();
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
                if (it.value().typeId() != QMetaType::QString)
                    return std::nullopt;
                entry.insert(it.key(), it.value().toString());
            }
            if (predicate(entry))
                out.append(entry);
        }
        return out;
    }

protected:
    [[nodiscard]] static HttpError malformed(const RequestOptions &options, const QString &what)
    {
        HttpError error;
        error.kind = HttpErrorKind::other;
        error.requestOptions = options;
        error.message = what;
        return error;
    }
};

} // namespace kestrio::records
