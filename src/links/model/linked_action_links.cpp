/*
 * Converts one link kind's entry to and from JSON: an "action" text plus a "urls" array of
 * ActionLink objects kept in document order. Failures are recorded on a JsonObjectReader, so one
 * bad element rejects the whole entry.
 */
#include "links/model/linked_action_links.h"

#include "platform/json/json_array.h"
#include "platform/json/json_object_reader.h"

#include <QHashFunctions>

namespace kestrio {

JsonObject LinkedActionLinks::toJson() const
{
    JsonArray array;
    array.reserve(urls.size());
    for (const ActionLink &link : urls)
        array.append(link.toJson());
    return JsonObject{{QStringLiteral("action"), linkedActionJsonText(action)},
                      {QStringLiteral("urls"), array}};
}

std::optional<LinkedActionLinks> LinkedActionLinks::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("LinkedActionLinks"));
    // Both keys are read before either is checked, so a missing key is recorded even when the
    // other is present.
    const std::optional<QString> actionText = reader.requiredString(QStringLiteral("action"));
    const std::optional<JsonArray> urls = reader.requiredArray(QStringLiteral("urls"));
    LinkedActionLinks result;
    // A string outside the five action texts fails under "action" and quotes the text it found.
    if (actionText) {
        if (const std::optional<LinkedAction> action = linkedActionFromJsonText(*actionText))
            result.action = *action;
        else
            reader.fail(QStringLiteral("action"), u"unknown action \"" % *actionText % u'"');
    }
    // The URLs are parsed only while the reader is still ok. After an unknown action or a missing
    // key, no element is read.
    if (urls && reader.ok()) {
        result.urls.reserve(urls->size());
        for (const JsonValue &element : *urls) {
            const JsonObject *object = element.asObject();
            if (!object) {
                reader.fail(QStringLiteral("urls"),
                            u"expected objects, found " % JsonValue::typeName(element.type()));
                break;
            }
            QString linkError;
            std::optional<ActionLink> link = ActionLink::fromJson(*object, &linkError);
            if (!link) {
                reader.fail(QStringLiteral("urls"), linkError);
                // The first invalid element ends the loop. The ActionLink's own message is passed
                // on under "urls".
                break;
            }
            result.urls.append(std::move(*link));
        }
    }
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return result;
}

QString LinkedActionLinks::toString() const
{
    QStringList parts;
    for (const ActionLink &link : urls)
        parts.append(link.toString());
    return u"LinkedActionLinks(action: " % kestrio::toString(action) % u", urls: [" % parts.join(u", ")
           % u"])";
}

size_t qHash(const LinkedActionLinks &links, size_t seed)
{
    // The action counts by its enum value, and the URLs by an order-dependent hash of the list, so
    // reordering the URLs changes the hash.
    return qHashMulti(seed, static_cast<int>(links.action), qHashRange(links.urls.begin(), links.urls.end()));
}

} // namespace kestrio
