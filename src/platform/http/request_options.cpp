/*
 * Builds a request's full URL, decides whether the transport may resend it, and renders it for
 * debug output through HttpRedaction, so header credentials and query values never appear.
 */
#include "platform/http/request_options.h"

#include "platform/http/http_redaction.h"

#include <QStringList>
#include <QUrlQuery>

namespace kestrio {

QUrl RequestOptions::url() const
{
    QUrl result;
    // A path that parses strictly and has a scheme is used as it stands, and the base URL is
    // ignored.
    const QUrl asGiven(path, QUrl::StrictMode);
    if (asGiven.isValid() && !asGiven.scheme().isEmpty()) {
        result = asGiven;
    } else {
        // Slashes are trimmed on both sides so that exactly one joins the two: a base ending in
        // "v1/" and the path "/users" give "v1/users", and an empty path yields the trimmed base
        // alone.
        QString base = baseUrl.toString();
        while (base.endsWith(u'/'))
            base.chop(1);
        QStringView relative = path;
        while (relative.startsWith(u'/'))
            relative = relative.sliced(1);
        const QString joined = path.isEmpty() ? base : QString(base % u'/' % relative);
        result = QUrl(joined, QUrl::StrictMode);
    }
    if (!queryParameters.isEmpty() && result.isValid()) {
        // Each parameter replaces every item of the same key already in the URL's query; an
        // invalid URL is returned without them.
        QUrlQuery query(result);
        for (auto it = queryParameters.cbegin(); it != queryParameters.cend(); ++it) {
            query.removeAllQueryItems(it.key());
            query.addQueryItem(it.key(), it.value());
        }
        result.setQuery(query);
    }
    return result;
}

bool RequestOptions::isRepeatable() const
{
    if (repeatable)
        return *repeatable;
    // Methods are case-sensitive: "post" is no GET.
    static const QStringList idempotent{QStringLiteral("GET"), QStringLiteral("HEAD"), QStringLiteral("PUT"),
                                        QStringLiteral("DELETE"), QStringLiteral("OPTIONS")};
    return idempotent.contains(method);
}

QString RequestOptions::toString() const
{
    QStringList headerTexts;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        headerTexts.append(it.key() % u": " % HttpRedaction::headerValue(it.key(), it.value()));
    QString text = method % u' ' % HttpRedaction::url(url());
    if (!contentType.isEmpty())
        text += u" content-type " % contentType;
    text += u" headers {" % headerTexts.join(u", ") % u'}';
    // Only the keys of extra are listed; its values are never printed.
    if (!extra.isEmpty())
        text += u" extra {" % extra.keys().join(u", ") % u'}';
    return text;
}

QDebug operator<<(QDebug debug, const RequestOptions &options)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "RequestOptions(" << options.toString() << ')';
    return debug;
}

} // namespace kestrio
