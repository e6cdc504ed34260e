/*
 * Gives a free-text wish its JSON form, with the quantity as a number, and a readable text of both
 * fields.
 */
#include "api/model/request_custom_request.h"

namespace kestrio {

JsonObject RequestCustomRequest::toJson() const
{
    return JsonObject{
        {QStringLiteral("request"), request},
        {QStringLiteral("QTY"), QTY},
    };
}

QString RequestCustomRequest::toString() const
{
    return QStringLiteral("RequestCustomRequest(request: ") % request % QStringLiteral(", QTY: ")
           % QString::number(QTY) % u')';
}

} // namespace kestrio
