#pragma once

#include <QString>
#include <QUrl>

namespace kestrio {

// Keeps credentials out of debug and error text.
class HttpRedaction {
public:
    static inline const QString placeholder = QStringLiteral("<redacted>");

    // Authorization, cookies and anything named like a token, key, secret,
    // password or session.
    [[nodiscard]] static bool isSensitiveHeader(QStringView name);
    [[nodiscard]] static QString headerValue(QStringView name, const QString &value);
    // The URL without user information, with every query value redacted.
    [[nodiscard]] static QString url(const QUrl &url);
};

} // namespace kestrio
