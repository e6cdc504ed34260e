#pragma once

#include <QString>
#include <QUrl>

namespace kestrio {

// The one rule for the locations of the backend, the CRM and the links document:
// https with a host; plain http only to a loopback host ("localhost" or a loopback
// address) and only where the test flag allows it; never a user part.
class ServiceLocation {
public:
    [[nodiscard]] static bool isAllowed(const QUrl &url, bool allowLoopbackHttp);
    // Why the location is refused, for the debug output; empty when it is allowed.
    [[nodiscard]] static QString refusal(const QUrl &url, bool allowLoopbackHttp);
    [[nodiscard]] static bool isLoopbackHost(const QString &host);
};

} // namespace kestrio
