/*
 * Looks up a received header by name, scanning in order and returning the first case-insensitive
 * match, or an empty array.
 */
#include "platform/http/response.h"

namespace kestrio {

QByteArray Response::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

} // namespace kestrio
