/*
 * Holds the UserData logic: role checks and conversions between the record, its JSON object, its
 * compact JSON text and its debug text. fromJsonText parses the bytes into one object and hands it
 * to fromJson. fromJson reads every key through a JsonObjectReader and passes the organisation and
 * each role to their own fromJson. It returns none with the reader's error if anything failed.
 * toJson writes the same keys, with an absent optional list or object as a default JsonValue.
 */
#include "common/user/user_data.h"

#include "common/user/record_text.h"
#include "platform/json/json_array.h"
#include "platform/json/json_object_reader.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

#include <algorithm>

namespace kestrio {

namespace {

// True only when a role list exists and some role's name equals either given name; roles without a
// name never match. Example: roles [{name: EOrderKeyUser}] make isCustomerUser true and
// isQelvoUser false.
bool hasRole(const std::optional<QList<Role>> &roles, QLatin1StringView first, QLatin1StringView second)
{
    if (!roles)
        return false;
    return std::any_of(roles->cbegin(), roles->cend(), [&](const Role &role) {
        return role.name && (*role.name == first || *role.name == second);
    });
}

} // namespace

bool UserData::isCustomerUser() const
{
    // Either the customer role or the key-user role grants this.
    return hasRole(roles, QLatin1StringView("EOrderCustomer"), QLatin1StringView("EOrderKeyUser"));
}

bool UserData::isQelvoUser() const
{
    return hasRole(roles, QLatin1StringView("qelvoCustomer"), QLatin1StringView("qelvoKeyUser"));
}

JsonObject UserData::toJson() const
{
    // Absent roles leave this a default JsonValue, and the key is still written.
    JsonValue rolesJson;
    if (roles) {
        JsonArray array;
        array.reserve(roles->size());
        for (const Role &role : *roles)
            array.append(role.toJson());
        rolesJson = std::move(array);
    }
    JsonValue selected;
    if (selectedShipToParties) {
        JsonArray array;
        array.reserve(selectedShipToParties->size());
        for (const QString &shipTo : *selectedShipToParties)
            array.append(shipTo);
        selected = std::move(array);
    }
    JsonValue organisationJson;
    if (organisation)
        organisationJson = organisation->toJson();
    // email and customerNumber are plain QStrings and go in directly; the optional fields are
    // wrapped in JsonValue.
    return JsonObject{
        {QStringLiteral("email"), email},
        {QStringLiteral("customerNumber"), customerNumber},
        {QStringLiteral("customerName"), JsonValue(customerName)},
        {QStringLiteral("organisation"), organisationJson},
        {QStringLiteral("roles"), rolesJson},
        {QStringLiteral("prohibitOrder"), JsonValue(prohibitOrder)},
        {QStringLiteral("demoUser"), JsonValue(demoUser)},
        {QStringLiteral("selectedShipToParties"), selected},
    };
}

QByteArray UserData::toJsonText() const
{
    return JsonWriter::write(toJson(), JsonWriter::Format::Compact);
}

std::optional<UserData> UserData::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("UserData"));
    UserData user;
    // A missing or mistyped value reads as an empty string here. The reader still records the
    // failure, so the result becomes none.
    user.email = reader.requiredString(QStringLiteral("email")).value_or(QString());
    user.customerNumber = reader.requiredString(QStringLiteral("customerNumber")).value_or(QString());
    user.customerName = reader.optionalString(QStringLiteral("customerName"));
    if (const std::optional<JsonObject> object = reader.optionalObject(QStringLiteral("organisation"))) {
        QString nestedError;
        // The nested reader's message is recorded under the organisation key.
        user.organisation = Organisation::fromJson(*object, &nestedError);
        if (!user.organisation)
            reader.fail(QStringLiteral("organisation"), nestedError);
    }
    if (const std::optional<JsonArray> array = reader.optionalArray(QStringLiteral("roles"))) {
        QList<Role> list;
        list.reserve(array->size());
        for (const JsonValue &element : *array) {
            const JsonObject *object = element.asObject();
            if (!object) {
                reader.fail(QStringLiteral("roles"),
                            u"expected a list of objects, found " % JsonValue::typeName(element.type()));
                // Reading stops at the first element that is not an object; later elements are not
                // looked at.
                break;
            }
            QString nestedError;
            std::optional<Role> role = Role::fromJson(*object, &nestedError);
            if (!role) {
                reader.fail(QStringLiteral("roles"), nestedError);
                break;
            }
            list.append(std::move(*role));
        }
        user.roles = std::move(list);
    }
    // Falls back to false only for the record under construction; a failure still makes fromJson
    // return none.
    user.prohibitOrder = reader.requiredBool(QStringLiteral("prohibitOrder")).value_or(false);
    user.demoUser = reader.optionalBool(QStringLiteral("demoUser"));
    user.selectedShipToParties = reader.optionalStringList(QStringLiteral("selectedShipToParties"));
    // One check after every key has been read, so any earlier failure ends here.
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return user;
}

std::optional<UserData> UserData::fromJsonText(QByteArrayView utf8, QString *error)
{
    const JsonParseResult parsed = JsonReader::parseObject(utf8);
    // A text that is not one JSON object fails here with the parser's message, before any key is
    // read.
    if (!parsed.ok()) {
        if (error)
            *error = parsed.error;
        return std::nullopt;
    }
    return fromJson(parsed.value->toObject(), error);
}

QString UserData::toString() const
{
    using namespace record_text;
    return join("UserData",
                {field("email", email), field("customerNumber", customerNumber),
                 field("customerName", customerName), field("organisation", organisation),
                 field("roles", roles), field("prohibitOrder", prohibitOrder), field("demoUser", demoUser),
                 field("selectedShipToParties", selectedShipToParties)});
}

} // namespace kestrio
