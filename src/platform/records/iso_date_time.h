#pragma once

#include "platform/records/result.h"

#include <QDateTime>
#include <QString>

namespace kestrio::records {

// The ISO-8601 texts of date-times and dates in records.
class IsoDateTime {
public:
    // A date, optionally with a time and a zone ("Z" or an offset such as
    // +01:00). With a zone the point is converted to UTC; without one it is local,
    // and a local time skipped by a daylight-saving change is read with the
    // offset before the change. A parsed date-time is always valid.
    [[nodiscard]] static Result<QDateTime> parse(const QString &text);

    // "yyyy-MM-ddTHH:mm:ss.zzzZ"; only a UTC date-time can be written.
    [[nodiscard]] static Result<QString> format(const QDateTime &dateTime);

    // The year, month and day a date text names: of the UTC point when the
    // text carries a zone, else as written.
    struct DateParts {
        qint64 year = 0;
        qint64 month = 0;
        qint64 day = 0;
    };
    [[nodiscard]] static Result<DateParts> parseDate(const QString &text);
};

} // namespace kestrio::records
