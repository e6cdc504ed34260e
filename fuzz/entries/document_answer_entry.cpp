#include "api/strategies/live/document_answer.h"
#include "fuzz/entries/fuzz_check.h"
#include "fuzz/entries/fuzz_entries.h"
#include "platform/json/json_array.h"
#include "platform/json/json_object.h"
#include "platform/json/json_reader.h"
#include "platform/text/base64_pieces.h"

#include <algorithm>

namespace kestrio::fuzz {

namespace {

// The document as a reading of the whole tree finds it and Qt decodes it whole.
std::optional<QByteArray> documentOfTheTree(QByteArrayView data)
{
    const JsonParseResult parsed = JsonReader::parseObject(data);
    if (!parsed.ok())
        return std::nullopt;
    const JsonValue *material = parsed.value->toObject().find(QStringLiteral("material"));
    if (!material || !material->isArray() || material->toArray().isEmpty())
        return std::nullopt;
    const JsonObject *first = material->toArray().at(0).asObject();
    const JsonValue *value = first ? first->find(QStringLiteral("data")) : nullptr;
    const std::optional<QString> text = value ? value->asString() : std::nullopt;
    if (!text || std::any_of(text->begin(), text->end(), [](QChar c) { return c.unicode() > 0x7F; }))
        return std::nullopt;
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

} // namespace

// The document read where it lies in the answer and decoded a piece at a time
// is the one the whole tree holds, decoded whole.
int documentAnswer(QByteArrayView data)
{
    QByteArray answer = data.toByteArray();
    std::optional<QByteArray> document;
    if (const std::optional<QByteArrayView> text = DocumentAnswer::base64Text(answer)) {
        KESTRIO_FUZZ_CHECK(text->data() >= answer.constData()
                           && text->data() + text->size() <= answer.constData() + answer.size());
        Base64Pieces pieces(*text, 8);
        document = QByteArray();
        for (std::optional<QByteArrayView> piece = pieces.next(); document; piece = pieces.next()) {
            if (!piece)
                document.reset();
            else if (piece->isEmpty())
                break;
            else
                document->append(*piece);
        }
    }
    KESTRIO_FUZZ_CHECK(document == documentOfTheTree(data));
    return 0;
}

} // namespace kestrio::fuzz
