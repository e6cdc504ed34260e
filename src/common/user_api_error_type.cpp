/*
 * Maps UserApiErrorType values to and from their names through one table indexed by the enum's
 * underlying value. The table must therefore list the names in enum order.
 */
#include "common/user_api_error_type.h"

#include <array>

namespace kestrio {

namespace {

constexpr std::array<const char *, 8> names = {
    "none", "network", "server", "userInput", "unknown", "forbidden", "missingAuthData", "notFound",
};

} // namespace

QString userApiErrorTypeName(UserApiErrorType type)
{
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table gives an empty name rather than reading past the array.
    return index < names.size() ? QLatin1StringView(names[index]) : QString();
}

QString toString(UserApiErrorType type)
{
    return u"UserApiErrorType." % userApiErrorTypeName(type);
}

std::optional<UserApiErrorType> userApiErrorTypeFromName(const QString &name)
{
    // Linear, case-sensitive search; the index found is cast back to the enum.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1StringView(names[i]))
            return static_cast<UserApiErrorType>(i);
    }
    return std::nullopt;
}

} // namespace kestrio
