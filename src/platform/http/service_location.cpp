/*
 * Checks a service URL against the location rule in a fixed order: a host, then no user part, then
 * the scheme. Because of that order, even an https address with a user part is refused. Refusal
 * texts show the address only through HttpRedaction.
 */
#include "platform/http/service_location.h"

#include "platform/http/http_redaction.h"

#include <QHostAddress>
#include <QStringBuilder>

namespace kestrio {

using namespace Qt::StringLiterals;

bool ServiceLocation::isAllowed(const QUrl &url, bool allowLoopbackHttp)
{
    return refusal(url, allowLoopbackHttp).isEmpty();
}

QString ServiceLocation::refusal(const QUrl &url, bool allowLoopbackHttp)
{
    if (!url.isValid() || url.host().isEmpty())
        return u"not an address with a host"_s;
    // A user part would send credentials along, and hides the real host from a reader.
    if (!url.userInfo().isEmpty())
        return u"an address with a user part"_s;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return {};
    if (scheme != u"http")
        return u"neither https nor http: "_s % HttpRedaction::url(url);
    if (!allowLoopbackHttp)
        return u"plain http is not allowed (only on a loopback host, with the test flag): "_s
               % HttpRedaction::url(url);
    if (!isLoopbackHost(url.host()))
        return u"plain http to a host that is not loopback: "_s % HttpRedaction::url(url);
    return {};
}

bool ServiceLocation::isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    // Names other than localhost are not resolved, so only a literal IP address in a loopback
    // range counts as loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace kestrio
