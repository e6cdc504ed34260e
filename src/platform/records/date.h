#pragma once

#include <QHash>
#include <QString>
#include <QStringBuilder>

namespace kestrio::records {

// A calendar date without time, one type per client package (Package is that
// package's tag). No range checks: it carries what the peer wrote.
template <class Package> class Date {
public:
    Date() = default;
    Date(qint64 year, qint64 month, qint64 day)
        : m_year(year)
        , m_month(month)
        , m_day(day)
    {
    }

    [[nodiscard]] qint64 year() const { return m_year; }
    [[nodiscard]] qint64 month() const { return m_month; }
    [[nodiscard]] qint64 day() const { return m_day; }

    // Negative, zero or positive; years first, then months, then days.
    [[nodiscard]] int compareTo(const Date &other) const
    {
        if (m_year != other.m_year)
            return m_year < other.m_year ? -1 : 1;
        if (m_month != other.m_month)
            return m_month < other.m_month ? -1 : 1;
        if (m_day != other.m_day)
            return m_day < other.m_day ? -1 : 1;
        return 0;
    }

    [[nodiscard]] quint32 hashCode() const
    {
        // Qt's overloads by their qualified name: a qHash declared in another
        // namespace cannot hide them.
        return quint32(QT_PREPEND_NAMESPACE(qHash)(m_year) ^ QT_PREPEND_NAMESPACE(qHash)(m_month)
                       ^ QT_PREPEND_NAMESPACE(qHash)(m_day));
    }

    // 0985-01-02: at least four digits of year, as the ISO-8601 reader needs them;
    // month and day in two digits.
    [[nodiscard]] QString toString() const
    {
        const quint64 magnitude = m_year < 0 ? 0 - quint64(m_year) : quint64(m_year);
        const QString year = QString::number(magnitude).rightJustified(4, u'0');
        return (m_year < 0 ? QStringLiteral("-") : QString()) % year % u'-'
               % QString::number(m_month).rightJustified(2, u'0') % u'-'
               % QString::number(m_day).rightJustified(2, u'0');
    }

    friend bool operator==(const Date &a, const Date &b) = default;

private:
    qint64 m_year = 0;
    qint64 m_month = 0;
    qint64 m_day = 0;
};

} // namespace kestrio::records
