#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// How records write an optional field in their text forms: the value, or "null".
inline QString optionalText(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

inline QString optionalText(const std::optional<bool> &value)
{
    if (!value)
        return QStringLiteral("null");
    return *value ? QStringLiteral("true") : QStringLiteral("false");
}

// Any field in a text form, for forms written from a field table that mixes
// plain and optional values.
inline const QString &fieldText(const QString &value)
{
    return value;
}

template <class T> QString fieldText(const std::optional<T> &value)
{
    return optionalText(value);
}

} // namespace kestrio
