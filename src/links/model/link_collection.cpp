/*
 * Converts a LinkCollection to and from a JSON object whose "actions" array holds
 * LinkedActionLinks objects. fromJsonText parses UTF-8 into an object and passes it to fromJson.
 * Any error found while reading, including one from a nested element, is recorded on a
 * JsonObjectReader and is copied to the caller's error string only when parsing fails.
 */
#include "links/model/link_collection.h"

#include "platform/json/json_array.h"
#include "platform/json/json_object_reader.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

#include <QHashFunctions>

namespace kestrio {

JsonObject LinkCollection::toJson() const
{
    JsonArray array;
    array.reserve(actions.size());
    for (const LinkedActionLinks &links : actions)
        array.append(links.toJson());
    return JsonObject{{QStringLiteral("actions"), array}};
}

QByteArray LinkCollection::toJsonText() const
{
    return JsonWriter::write(toJson(), JsonWriter::Format::Compact);
}

std::optional<LinkCollection> LinkCollection::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("LinkCollection"));
    LinkCollection result;
    // When "actions" is missing or is not an array, the loop is skipped and the rejection comes
    // from the reader's state, which is checked below.
    if (const std::optional<JsonArray> actions = reader.requiredArray(QStringLiteral("actions"))) {
        result.actions.reserve(actions->size());
        for (const JsonValue &element : *actions) {
            const JsonObject *object = element.asObject();
            if (!object) {
                reader.fail(QStringLiteral("actions"),
                            u"expected objects, found " % JsonValue::typeName(element.type()));
                // The first bad element stops the loop. Its failure is recorded against "actions",
                // so the whole document is rejected instead of dropping just that element.
                break;
            }
            QString linksError;
            std::optional<LinkedActionLinks> links = LinkedActionLinks::fromJson(*object, &linksError);
            if (!links) {
                // The nested parser's message is passed on under the key "actions", keeping the
                // detail of which inner key failed.
                reader.fail(QStringLiteral("actions"), linksError);
                break;
            }
            result.actions.append(std::move(*links));
        }
    }
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return result;
}

std::optional<LinkCollection> LinkCollection::fromJsonText(QByteArrayView utf8, QString *error)
{
    const JsonParseResult parsed = JsonReader::parseObject(utf8);
    if (!parsed.ok()) {
        if (error)
            *error = parsed.error;
        return std::nullopt;
    }
    // A successful parseObject holds an object. Its failure text goes to the same error string
    // that fromJson would fill.
    return fromJson(parsed.value->toObject(), error);
}

QString LinkCollection::toString() const
{
    QStringList parts;
    for (const LinkedActionLinks &links : actions)
        parts.append(links.toString());
    return u"LinkCollection(actions: [" % parts.join(u", ") % u"])";
}

size_t qHash(const LinkCollection &collection, size_t seed)
{
    // qHashRange depends on element order, in line with the defaulted == comparing the lists in
    // order.
    return qHashRange(collection.actions.begin(), collection.actions.end(), seed);
}

} // namespace kestrio
