/*
 * Builds the records' text form from overloaded value() functions. Strings stay as they are, flags
 * become true or false, and anything with toString() goes through it. Lists go in brackets, and an
 * empty optional becomes null. field() pairs a name with its value, and join() wraps the fields in
 * the type name.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Pieces of the records' text form: "Type(field: value, ...)" with none as "null".
namespace kestrio::record_text {

inline QString value(const QString &text)
{
    return text;
}
inline QString value(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// Constrained to types that have toString(), so QString and bool take their plain overloads
// instead.
template <typename T> QString value(const T &record) requires requires
{
    record.toString();
}
{
    return record.toString();
}

template <typename T> QString value(const QList<T> &list)
{
    QStringList parts;
    parts.reserve(list.size());
    for (const T &element : list)
        parts.append(value(element));
    return u'[' % parts.join(QStringLiteral(", ")) % u']';
}

inline QString value(const QStringList &list)
{
    return u'[' % list.join(QStringLiteral(", ")) % u']';
}

// Example: field("name", std::optional<QString>()) gives "name: null".
template <typename T> QString value(const std::optional<T> &optional)
{
    return optional ? value(*optional) : QStringLiteral("null");
}

template <typename T> QString field(const char *name, const T &fieldValue)
{
    return QLatin1StringView(name) % u": " % value(fieldValue);
}

inline QString join(const char *type, const QStringList &fields)
{
    // Example: join("Role", {"name: x"}) gives "Role(name: x)".
    return QLatin1StringView(type) % u'(' % fields.join(QStringLiteral(", ")) % u')';
}

} // namespace kestrio::record_text
