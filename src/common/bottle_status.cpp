/*
 * Combines the backend's filling and in-use texts into one BottleStatus and maps a status back to
 * the two flags. In use wins over filling; otherwise the filling flag picks full or empty. The
 * strict parse rejects an unparsable in-use text, while the lenient one logs it and falls back to
 * the filling flag alone.
 */
#include "common/bottle_status.h"

#include "common/filling_status.h"
#include "common/in_use_status.h"

#include <QDebug>

namespace kestrio {

namespace {

BottleStatus fromFilling(FillingStatus filling)
{
    return filling == FillingStatus::filled ? BottleStatus::full : BottleStatus::empty;
}

} // namespace

std::optional<BottleStatus> bottleStatusFromStrings(const std::optional<QString> &filling,
                                                    const std::optional<QString> &inUse, QString *error)
{
    const FillingStatus fillingStatus = fillingStatusFromString(filling);
    // Filling parsing never fails, so only the in-use text can reject the pair.
    const std::optional<InUseStatus> inUseStatus = inUseStatusFromString(inUse, error);
    if (!inUseStatus)
        return std::nullopt;
    if (*inUseStatus == InUseStatus::inUse)
        return BottleStatus::inUse;
    return fromFilling(fillingStatus);
}

BottleStatus bottleStatusFromStringsOrFilling(const std::optional<QString> &filling,
                                              const std::optional<QString> &inUse)
{
    QString error;
    if (const auto status = bottleStatusFromStrings(filling, inUse, &error))
        return *status;
    // The reason is logged without quotes, then the filling flag decides: filling "1" with in-use
    // "yes" gives full.
    qDebug().noquote() << error << "- status taken from the filling flag alone";
    return fromFilling(fillingStatusFromString(filling));
}

int fillingFlagOf(BottleStatus status)
{
    // Only empty has filling 0, so an in-use cylinder counts as filled.
    return status == BottleStatus::empty ? 0 : 1;
}

int inUseFlagOf(BottleStatus status)
{
    return status == BottleStatus::inUse ? 1 : 0;
}

QString toString(BottleStatus status)
{
    switch (status) {
    case BottleStatus::empty:
        return QStringLiteral("0");
    case BottleStatus::full:
        return QStringLiteral("1");
    case BottleStatus::inUse:
        return QStringLiteral("2");
    }
    return QString();
}

} // namespace kestrio
