#include "api/strategies/live/document_answer.h"

#include "platform/json/json_array.h"
#include "platform/json/json_object.h"
#include "platform/json/json_reader.h"

namespace kestrio {

std::optional<QByteArray> DocumentAnswer::decode(QByteArrayView body)
{
    const JsonParseResult parsed = JsonReader::parseObject(body);
    if (!parsed.ok())
        return std::nullopt;
    const JsonValue *material = parsed.value->toObject().find(QStringLiteral("material"));
    if (!material || !material->isArray() || material->toArray().isEmpty())
        return std::nullopt;
    const JsonObject *first = material->toArray().at(0).asObject();
    const JsonValue *data = first ? first->find(QStringLiteral("data")) : nullptr;
    const std::optional<QString> base64 = data ? data->asString() : std::nullopt;
    if (!base64)
        return std::nullopt;
    // Base64 is ASCII only; toLatin1 would turn anything else into '?'.
    const QByteArray ascii = base64->toLatin1();
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty() || QString::fromLatin1(ascii) != *base64)
        return std::nullopt;
    return std::move(decoded.decoded);
}

} // namespace kestrio
