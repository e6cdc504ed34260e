/*
 * Converts a ShipToParty to and from JSON and record text. toJson always writes all seven keys,
 * each as a JsonValue of its optional string. fromJson reads every key before checking the reader
 * once. A failure on any key therefore turns the whole result into none, and the reader's error
 * goes to *error when one is given.
 */
#include "common/user/ship_to_party.h"

#include "common/user/record_text.h"
#include "platform/json/json_object_reader.h"

namespace kestrio {

JsonObject ShipToParty::toJson() const
{
    return JsonObject{
        {QStringLiteral("name1"), JsonValue(name1)},
        {QStringLiteral("name2"), JsonValue(name2)},
        {QStringLiteral("street"), JsonValue(street)},
        {QStringLiteral("houseNumber"), JsonValue(houseNumber)},
        {QStringLiteral("postCode"), JsonValue(postCode)},
        {QStringLiteral("city"), JsonValue(city)},
        {QStringLiteral("shipTo"), JsonValue(shipTo)},
    };
}

std::optional<ShipToParty> ShipToParty::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("ShipToParty"));
    ShipToParty party;
    party.name1 = reader.optionalString(QStringLiteral("name1"));
    party.name2 = reader.optionalString(QStringLiteral("name2"));
    party.street = reader.optionalString(QStringLiteral("street"));
    party.houseNumber = reader.optionalString(QStringLiteral("houseNumber"));
    party.postCode = reader.optionalString(QStringLiteral("postCode"));
    party.city = reader.optionalString(QStringLiteral("city"));
    party.shipTo = reader.optionalString(QStringLiteral("shipTo"));
    // Checked once after all seven reads; one bad key, such as a number for postCode, fails the
    // whole party.
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return party;
}

QString ShipToParty::toString() const
{
    using namespace record_text;
    return join("ShipToParty", {field("name1", name1), field("name2", name2), field("street", street),
                                field("houseNumber", houseNumber), field("postCode", postCode),
                                field("city", city), field("shipTo", shipTo)});
}

} // namespace kestrio
