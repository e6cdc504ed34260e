#include "platform/records/iso_date_time.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <QTimeZone>

namespace kestrio::records {

using namespace Qt::StringLiterals;

namespace {

struct Parsed {
    QDate date;
    QTime time;
    bool hasZone = false;
    int offsetSeconds = 0;
};

std::optional<Parsed> parseParts(const QString &text)
{
    static const QRegularExpression pattern(
        uR"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?\s?([Zz]|[+-]\d\d(?::?\d\d)?)?)?$)"_s);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;

    Parsed p;
    p.date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!p.date.isValid())
        return std::nullopt;
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // Digits beyond milliseconds cannot be held by QDateTime and are dropped.
    const int millis = m.captured(7).isEmpty() ? 0 : QString(m.captured(7) + u"00"_s).left(3).toInt();
    p.time = QTime(hour, minute, second, millis);
    if (!p.time.isValid())
        return std::nullopt;

    const QString zone = m.captured(8);
    if (!zone.isEmpty()) {
        p.hasZone = true;
        if (zone != u"Z"_s && zone != u"z"_s) {
            QString digits = zone.mid(1);
            digits.remove(u':');
            const int hours = digits.left(2).toInt();
            const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
            if (hours > 23 || minutes > 59)
                return std::nullopt;
            p.offsetSeconds = (zone.startsWith(u'-') ? -1 : 1) * (hours * 3600 + minutes * 60);
        }
    }
    return p;
}

RecordError badFormat(const QString &text)
{
    return RecordError::format(u"not an ISO-8601 date-time"_s, text);
}

// A wall-clock time that the zone skips (the hour lost when daylight saving
// starts) is no time to QDateTime. It is read with the offset in force before
// the change, so it lands as far past the change as it was written past it
// ("02:30" in a gap from 02:00 to 03:00 is 03:30).
QDateTime localDateTime(QDate date, QTime time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    const qint64 asIfUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    // A day back is before the change: no zone changes its offset twice a day.
    constexpr qint64 kDayMs = 24 * 3600 * 1000;
    const int offsetBefore = QDateTime::fromMSecsSinceEpoch(asIfUtc - kDayMs, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(asIfUtc - qint64(offsetBefore) * 1000, Qt::LocalTime);
}

QString padded(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

} // namespace

Result<QDateTime> IsoDateTime::parse(const QString &text)
{
    const std::optional<Parsed> p = parseParts(text);
    if (!p)
        return badFormat(text);
    const QDateTime parsed = p->hasZone
                                 ? QDateTime(p->date, p->time, Qt::OffsetFromUTC, p->offsetSeconds).toUTC()
                                 : localDateTime(p->date, p->time);
    // Writers refuse an invalid date-time, so it is never handed out.
    if (!parsed.isValid())
        return badFormat(text);
    return parsed;
}

Result<QString> IsoDateTime::format(const QDateTime &dateTime)
{
    if (!dateTime.isValid() || dateTime.timeSpec() != Qt::UTC)
        return RecordError::argument(u"Must be in utc for serialization."_s, u"dateTime"_s,
                                     dateTime.isValid() ? dateTime.toString(Qt::ISODateWithMs)
                                                        : u"invalid"_s);
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    const int year = date.year();
    const QString yearText =
        (year >= 0 && year <= 9999) ? padded(year, 4) : (year < 0 ? u"-"_s : u"+"_s) % padded(qAbs(year), 6);
    return QString(yearText % u'-' % padded(date.month(), 2) % u'-' % padded(date.day(), 2) % u'T'
                   % padded(time.hour(), 2) % u':' % padded(time.minute(), 2) % u':'
                   % padded(time.second(), 2) % u'.' % padded(time.msec(), 3) % u'Z');
}

Result<IsoDateTime::DateParts> IsoDateTime::parseDate(const QString &text)
{
    const std::optional<Parsed> p = parseParts(text);
    if (!p)
        return badFormat(text);
    QDate date = p->date;
    if (p->hasZone)
        date = QDateTime(p->date, p->time, Qt::OffsetFromUTC, p->offsetSeconds).toUTC().date();
    return DateParts{date.year(), date.month(), date.day()};
}

} // namespace kestrio::records
