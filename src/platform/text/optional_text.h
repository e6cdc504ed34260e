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

} // namespace kestrio
