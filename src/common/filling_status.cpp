/*
 * Reads and writes the backend's filling flag; matching is exact, so texts such as "True" or " 1"
 * count as empty.
 */
#include "common/filling_status.h"

namespace kestrio {

FillingStatus fillingStatusFromString(const std::optional<QString> &text)
{
    if (text && (*text == u"1" || *text == u"true"))
        return FillingStatus::filled;
    return FillingStatus::empty;
}

QString toString(FillingStatus status)
{
    return status == FillingStatus::filled ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace kestrio
