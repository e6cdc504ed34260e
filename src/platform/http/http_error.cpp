/*
 * Builds the readable text for a failed request, used by both toString() and the QDebug stream
 * operator, which prints it unquoted.
 */
#include "platform/http/http_error.h"

namespace kestrio {

QString HttpError::kindName(HttpErrorKind kind)
{
    switch (kind) {
    case HttpErrorKind::connectTimeout:
        return QStringLiteral("connectTimeout");
    case HttpErrorKind::receiveTimeout:
        return QStringLiteral("receiveTimeout");
    case HttpErrorKind::badResponse:
        return QStringLiteral("badResponse");
    case HttpErrorKind::cancel:
        return QStringLiteral("cancel");
    case HttpErrorKind::other:
        return QStringLiteral("other");
    }
    // Reached only for a value outside the enumerators listed above; it yields an empty name.
    return QString();
}

QString HttpError::toString() const
{
    QString text = u"HttpError(" % kindName(kind);
    // Printed only when a response is kept, so a receivedStatus without a response is left out of
    // the text.
    if (response)
        text += u", status " % QString::number(response->statusCode);
    if (!message.isEmpty())
        text += u", " % message;
    // The options always close the text, for example "HttpError(badResponse, status 404, …;
    // <options>)".
    text += u"; " % requestOptions.toString() % u')';
    return text;
}

QDebug operator<<(QDebug debug, const HttpError &error)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << error.toString();
    return debug;
}

} // namespace kestrio
