/*
 * Reads and writes a Role as a one-key JSON object and formats it as Role(name: ...). fromJson
 * returns none, with the reader's error, when the reader rejects the name.
 */
#include "common/user/role.h"

#include "common/user/record_text.h"
#include "platform/json/json_object_reader.h"

namespace kestrio {

JsonObject Role::toJson() const
{
    return JsonObject{{QStringLiteral("name"), JsonValue(name)}};
}

std::optional<Role> Role::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("Role"));
    // The reader records any failure itself; the role is built first and checked afterwards.
    Role role{reader.optionalString(QStringLiteral("name"))};
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return role;
}

QString Role::toString() const
{
    return record_text::join("Role", {record_text::field("name", name)});
}

} // namespace kestrio
