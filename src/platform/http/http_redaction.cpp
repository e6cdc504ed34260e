/*
 * Makes header values and URLs fit for logs. A header whose name holds any listed fragment shows
 * the placeholder. A URL loses its user info and fragment, and every query value is replaced.
 */
#include "platform/http/http_redaction.h"

#include <QUrlQuery>

namespace kestrio {

bool HttpRedaction::isSensitiveHeader(QStringView name)
{
    static const char16_t *const fragments[] = {u"auth",    u"cookie",     u"token",
                                                u"key",     u"secret",     u"password",
                                                u"session", u"credential", u"signature"};
    for (const char16_t *fragment : fragments) {
        // This is a substring test, so "X-Api-Key" and "Keyboard" both match "key" and are hidden.
        if (name.contains(QStringView(fragment), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString HttpRedaction::headerValue(QStringView name, const QString &value)
{
    return isSensitiveHeader(name) ? placeholder : value;
}

QString HttpRedaction::url(const QUrl &url)
{
    QUrl shown = url;
    shown.setUserInfo(QString());
    shown.setFragment(QString());
    if (shown.hasQuery()) {
        QUrlQuery query(shown);
        QUrlQuery redacted;
        // Names and their order stay, duplicates too: "?a=1&a=2" becomes two "a" items with the
        // placeholder as their value.
        for (const auto &item : query.queryItems())
            redacted.addQueryItem(item.first, placeholder);
        shown.setQuery(redacted);
    }
    return shown.toString(QUrl::DecodeReserved);
}

} // namespace kestrio
