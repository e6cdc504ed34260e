/*
 * Turns record fields into text for diagnostic forms: strings as they are, numbers in decimal,
 * dates in ISO form, records through their toString(), an empty optional as "null", and lists
 * through the same overloads for each element.
 */
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Pieces of the diagnostic text forms of the cart records.
namespace kestrio::cart_text {

[[nodiscard]] inline QString of(const QString &value)
{
    return value;
}
[[nodiscard]] inline QString of(int value)
{
    return QString::number(value);
}
[[nodiscard]] inline QString of(qint64 value)
{
    return QString::number(value);
}
[[nodiscard]] inline QString of(const QDate &value)
{
    return value.toString(Qt::ISODate);
}

template <typename T> [[nodiscard]] QString of(const T &record) requires requires
{
    record.toString();
}
{
    return record.toString();
}

template <typename T> [[nodiscard]] QString of(const std::optional<T> &value)
{
    return value ? of(*value) : QStringLiteral("null");
}

template <typename T> [[nodiscard]] QString of(const QList<T> &values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (const T &value : values)
        parts.append(of(value));
    // A list of 1 and 2 gives "[1, 2]"; an empty list gives "[]".
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

} // namespace kestrio::cart_text
