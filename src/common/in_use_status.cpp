/*
 * Parses the backend's in-use flag by exact text: a missing text counts as idle, while an
 * unrecognised one such as "yes" is rejected and, when asked for, the reason is written out.
 */
#include "common/in_use_status.h"

namespace kestrio {

std::optional<InUseStatus> inUseStatusFromString(const std::optional<QString> &text, QString *error)
{
    if (!text || *text == u"0" || *text == u"false")
        return InUseStatus::idle;
    if (*text == u"1" || *text == u"true")
        return InUseStatus::inUse;
    if (error)
        *error = QStringLiteral("Invalid filling status: ") % *text;
    return std::nullopt;
}

QString toString(InUseStatus status)
{
    return status == InUseStatus::inUse ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace kestrio
