/*
 * Reads and writes the whole scan history as one JSON object whose "scannedItems" key holds an
 * array of entry objects, and as compact text. fromJsonText parses the bytes, then fromJson walks
 * the array and hands each object to ScannedItem::fromJson. The first bad element stops the walk
 * and the whole history is refused, never partly kept.
 */
#include "scan/model/scanned_items.h"

#include "common/user/record_text.h"
#include "platform/json/json_array.h"
#include "platform/json/json_object_reader.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_value.h"
#include "platform/json/json_writer.h"

#include <QHashFunctions>

namespace kestrio {

JsonObject ScannedItems::toJson() const
{
    JsonArray array;
    // Reserving once avoids regrowing the array for long histories.
    array.reserve(scannedItems.size());
    for (const ScannedItem &item : scannedItems)
        array.append(item.toJson());
    return JsonObject{{QStringLiteral("scannedItems"), std::move(array)}};
}

QByteArray ScannedItems::toJsonText() const
{
    return JsonWriter::write(toJson(), JsonWriter::Format::Compact);
}

std::optional<ScannedItems> ScannedItems::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("ScannedItems"));
    ScannedItems items;
    if (const std::optional<JsonArray> array = reader.requiredArray(QStringLiteral("scannedItems"))) {
        items.scannedItems.reserve(array->size());
        for (const JsonValue &element : *array) {
            const JsonObject *object = element.asObject();
            // A non-object element fails the reader with the type actually found, and the walk
            // stops there.
            if (!object) {
                reader.fail(QStringLiteral("scannedItems"),
                            u"expected a list of objects, found " % JsonValue::typeName(element.type()));
                break;
            }
            QString nestedError;
            std::optional<ScannedItem> item = ScannedItem::fromJson(*object, &nestedError);
            if (!item) {
                // The entry's own message is recorded under "scannedItems"; breaking keeps later
                // elements from being read after one has failed.
                reader.fail(QStringLiteral("scannedItems"), nestedError);
                break;
            }
            items.scannedItems.append(std::move(*item));
        }
    }
    // Gives none when the key was missing or any element failed; an empty array yields an empty
    // history.
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return items;
}

std::optional<ScannedItems> ScannedItems::fromJsonText(QByteArrayView utf8, QString *error)
{
    const JsonParseResult parsed = JsonReader::parseObject(utf8);
    if (!parsed.ok()) {
        if (error)
            *error = parsed.error;
        return std::nullopt;
    }
    // The same error pointer is passed on, so a wrong shape is reported the same way as a text
    // that does not parse.
    return fromJson(parsed.value->toObject(), error);
}

QString ScannedItems::toString() const
{
    using namespace record_text;
    return join("ScannedItems", {field("scannedItems", scannedItems)});
}

size_t qHash(const ScannedItems &items, size_t seed)
{
    // Hashes the entries in order, matching list equality, where order counts.
    return qHashRange(items.scannedItems.cbegin(), items.scannedItems.cend(), seed);
}

} // namespace kestrio
