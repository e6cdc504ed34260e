/*
 * Converts an ActionLink to and from a JSON object with the string keys "vkorg", "language" and
 * "url", and also gives a debug text and a hash.
 */
#include "links/model/action_link.h"

#include "platform/json/json_object_reader.h"

#include <QHashFunctions>

namespace kestrio {

JsonObject ActionLink::toJson() const
{
    return JsonObject{{QStringLiteral("vkorg"), vkorg},
                      {QStringLiteral("language"), language},
                      {QStringLiteral("url"), url}};
}

std::optional<ActionLink> ActionLink::fromJson(const JsonObject &json, QString *error)
{
    JsonObjectReader reader(json, QStringLiteral("ActionLink"));
    std::optional<QString> vkorg = reader.requiredString(QStringLiteral("vkorg"));
    std::optional<QString> language = reader.requiredString(QStringLiteral("language"));
    std::optional<QString> url = reader.requiredString(QStringLiteral("url"));
    // All three keys are read first. The values are dereferenced only after the reader reports no
    // failure.
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return ActionLink{*vkorg, *language, *url};
}

QString ActionLink::toString() const
{
    return u"ActionLink(vkorg: " % vkorg % u", language: " % language % u", url: " % url % u')';
}

size_t qHash(const ActionLink &link, size_t seed)
{
    // The hash uses the same three fields that the defaulted == compares.
    return qHashMulti(seed, link.vkorg, link.language, link.url);
}

} // namespace kestrio
