/*
 * Converts an Organisation to and from its JSON object and its record text. toJson always writes
 * both keys; shipToParties is an array of each party's object, or a default JsonValue when absent.
 * fromJson reads through a JsonObjectReader and parses each party with ShipToParty::fromJson. It
 * stops at the first bad element and returns none with the reader's error if any read failed.
 */
#include "common/user/organisation.h"

#include "common/user/record_text.h"
#include "platform/json/json_array.h"
#include "platform/json/json_object_reader.h"

namespace kestrio {

JsonObject Organisation::toJson() const
{
    // Stays a default JsonValue when there is no party list.
    JsonValue parties;
    if (shipToParties) {
        JsonArray array;
        array.reserve(shipToParties->size());
        for (const ShipToParty &party : *shipToParties)
            array.append(party.toJson());
        parties = std::move(array);
    }
    return JsonObject{{QStringLiteral("name"), JsonValue(name)}, {QStringLiteral("shipToParties"), parties}};
}

std::optional<Organisation> Organisation::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("Organisation"));
    Organisation organisation;
    organisation.name = reader.optionalString(QStringLiteral("name"));
    // When optionalArray gives none, shipToParties stays none; an empty array gives an empty list.
    if (const std::optional<JsonArray> parties = reader.optionalArray(QStringLiteral("shipToParties"))) {
        QList<ShipToParty> list;
        list.reserve(parties->size());
        for (const JsonValue &element : *parties) {
            const JsonObject *object = element.asObject();
            if (!object) {
                reader.fail(QStringLiteral("shipToParties"),
                            u"expected a list of objects, found " % JsonValue::typeName(element.type()));
                // The failure is only recorded here; the check after the loop turns it into none.
                break;
            }
            QString partyError;
            std::optional<ShipToParty> party = ShipToParty::fromJson(*object, &partyError);
            if (!party) {
                reader.fail(QStringLiteral("shipToParties"), partyError);
                break;
            }
            list.append(std::move(*party));
        }
        organisation.shipToParties = std::move(list);
    }
    // One check after all reads, so a failure in the name or in any party fails the whole
    // organisation.
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return organisation;
}

QString Organisation::toString() const
{
    using namespace record_text;
    return join("Organisation", {field("name", name), field("shipToParties", shipToParties)});
}

} // namespace kestrio
