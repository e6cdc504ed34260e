/*
 * Parses a UTF-8 JSON text into a JsonValue tree by recursive descent over JsonLexer's token
 * rules. run reads one value and then allows only whitespace, and parseValue chooses the object,
 * array, string, literal or number reader by the first byte. Each reader advances m_pos and calls
 * fail at the first error, after which every caller up the stack returns none. Object keys are
 * read through per-index slots and the lexer's shared text pool, so that repeated keys reuse one
 * text. When every key of an object is shared, comparing data pointers proves the keys distinct
 * and skips the hashing merge of repeats.
 */
#include "platform/json/json_reader.h"

#include "platform/json/json_lexer.h"

#include <array>

namespace kestrio {
namespace {

// Private inheritance keeps the lexer's helpers out of reach of anything outside this parser.
class Parser : private JsonLexer {
public:
    Parser(QByteArrayView input, int maxDepth)
        : JsonLexer(input)
        , m_maxDepth(maxDepth)
    {
    }

    JsonParseResult run()
    {
        skipWhitespace();
        std::optional<JsonValue> value = parseValue(0);
        if (value) {
            skipWhitespace();
            // Example: "1 2" reads 1, skips the space, stops at '2' and fails here.
            if (m_pos != m_input.size())
                fail(QStringLiteral("unexpected text after the JSON value"));
        }
        // Failure is checked rather than the value because trailing text fails after a value has
        // already been read.
        if (failed())
            return JsonParseResult{std::nullopt, error(), errorOffset()};
        return JsonParseResult{std::move(value), QString(), -1};
    }

private:
    std::optional<JsonValue> parseValue(int depth)
    {
        if (atEnd()) {
            fail(QStringLiteral("unexpected end of input"));
            return std::nullopt;
        }
        switch (peek()) {
        case '{':
            // Each container counts one level: with maxDepth 1, "[[1]]" passes the outer array at
            // depth 1 and fails the inner one at depth 2.
            return parseObject(depth + 1);
        case '[':
            return parseArray(depth + 1);
        case '"': {
            // When the fast path gives none, the position has not moved, so parseString reads the
            // same string again with escapes and reports any error.
            std::optional<QString> text = sharedString();
            if (!text)
                text = parseString();
            if (!text)
                return std::nullopt;
            return JsonValue(std::move(*text));
        }
        case 't':
            return parseLiteral("true", JsonValue(true));
        case 'f':
            return parseLiteral("false", JsonValue(false));
        case 'n':
            return parseLiteral("null", JsonValue());
        default:
            // A number must begin with '-' or a digit; '+' or '.' fall to "unexpected character".
            if (peek() == '-' || isDigit(peek()))
                return parseNumber();
            fail(QStringLiteral("unexpected character"));
            return std::nullopt;
        }
    }

    std::optional<JsonValue> parseObject(int depth)
    {
        if (depth > m_maxDepth) {
            fail(QStringLiteral("nesting too deep"));
            return std::nullopt;
        }
        ++m_pos; // '{'
        std::vector<JsonObject::Member> members;
        skipWhitespace();
        // An empty object returns before the size guess, so m_lastObjectSize still comes from the
        // last non-empty object.
        if (consume('}'))
            return JsonValue(JsonObject());
        // Objects of one kind tend to repeat their size, so the size of the last object closed,
        // capped at 64, is used as the reserve.
        members.reserve(m_lastObjectSize);
        // Whether every key is a shared one of m_shared, so that equal keys are
        // the same text and a repeated key shows by its data pointer.
        bool keysShared = true;
        for (;;) {
            skipWhitespace();
            // A trailing comma, as in {"a":1,}, arrives here with '}' and fails.
            if (atEnd() || peek() != '"') {
                fail(QStringLiteral("expected a key in double quotes"));
                return std::nullopt;
            }
            // A key that the shared path refuses clears keysShared and is then read in full by
            // parseString.
            std::optional<QString> key = sharedKey(members.size());
            if (!key) {
                keysShared = false;
                key = parseString();
                if (!key)
                    return std::nullopt;
            }
            skipWhitespace();
            if (!consume(':')) {
                fail(QStringLiteral("expected ':' after a key"));
                return std::nullopt;
            }
            skipWhitespace();
            // The depth is passed on unchanged: only opening a container adds a level.
            std::optional<JsonValue> member = parseValue(depth);
            if (!member)
                return std::nullopt;
            members.emplace_back(std::move(*key), std::move(*member));
            skipWhitespace();
            if (consume(','))
                continue;
            if (consume('}')) {
                m_lastObjectSize = std::min<size_t>(members.size(), 64);
                // Comparing pointers is only valid when all keys are shared texts; the limit of 32
                // bounds the pairwise check at 496 comparisons. Other objects go to the vector
                // constructor, where the last of the repeated values wins at the first key's
                // place.
                if (keysShared && members.size() <= 32 && distinctShared(members))
                    return JsonValue(JsonObject(std::move(members), JsonObject::DistinctKeys{}));
                return JsonValue(JsonObject(std::move(members)));
            }
            fail(QStringLiteral("expected ',' or '}' in an object"));
            return std::nullopt;
        }
    }

    std::optional<JsonValue> parseArray(int depth)
    {
        if (depth > m_maxDepth) {
            fail(QStringLiteral("nesting too deep"));
            return std::nullopt;
        }
        ++m_pos; // '['
        JsonArray array;
        skipWhitespace();
        if (consume(']'))
            return JsonValue(std::move(array));
        for (;;) {
            skipWhitespace();
            // In "[1,]" the element reader meets ']' and fails with "unexpected character".
            std::optional<JsonValue> element = parseValue(depth);
            if (!element)
                return std::nullopt;
            array.append(std::move(*element));
            skipWhitespace();
            if (consume(','))
                continue;
            if (consume(']'))
                return JsonValue(std::move(array));
            fail(QStringLiteral("expected ',' or ']' in an array"));
            return std::nullopt;
        }
    }

    // JsonLexer::sharedString for the key of an object's member at index: objects of
    // one kind repeat their keys in the same order, so the key last read at
    // that index is tried first, without hashing.
    std::optional<QString> sharedKey(size_t index)
    {
        // Members past the 64th have no slot and go straight to the pool.
        if (index >= kKeySlots)
            return sharedString();
        KeySlot &slot = m_keySlots[index];
        const qsizetype start = m_pos + 1;
        const qsizetype length = slot.raw.size();
        // The bytes after the opening quote must equal the slot's raw bytes and be followed by a
        // quote, so the match covers the whole key; the size test keeps start + length inside the
        // input. Example: slot "id" against `"id":` matches, and m_pos moves past the closing
        // quote.
        if (!slot.text.isNull() && m_input.size() - start > length && m_input[start + length] == '"'
            && m_input.sliced(start, length) == slot.raw) {
            m_pos = start + length + 1;
            return slot.text;
        }
        std::optional<QString> key = sharedString();
        // Empty keys are not stored, since a null text is what marks a slot as unused above.
        if (key && !key->isEmpty())
            slot = KeySlot{m_input.sliced(start, m_pos - 1 - start), *key};
        return key;
    }

    // Whether no two members share a key, all keys being shared texts.
    static bool distinctShared(const std::vector<JsonObject::Member> &members)
    {
        for (size_t i = 1; i < members.size(); ++i) {
            const QChar *key = members[i].first.constData();
            for (size_t j = 0; j < i; ++j) {
                // Equal shared texts share one buffer, so an equal pointer means a repeated key.
                if (members[j].first.constData() == key)
                    return false;
            }
        }
        return true;
    }

    int m_maxDepth;
    // The key last read at each member index (a shared text of m_shared).
    struct KeySlot {
        QByteArrayView raw;
        QString text;
    };
    static constexpr size_t kKeySlots = 64;
    // The slots view bytes of the input, so they are only meaningful within this parser's one run.
    std::array<KeySlot, kKeySlots> m_keySlots;
    size_t m_lastObjectSize = 0;
};

} // namespace

JsonParseResult JsonReader::parse(QByteArrayView utf8, int maxDepth)
{
    // A new parser per call means the slots and the shared pool never carry over between texts.
    return Parser(utf8, maxDepth).run();
}

JsonParseResult JsonReader::parseObject(QByteArrayView utf8, int maxDepth)
{
    JsonParseResult result = parse(utf8, maxDepth);
    if (result.ok() && !result.value->isObject())
        return JsonParseResult{std::nullopt, QStringLiteral("expected a JSON object"), 0};
    return result;
}

} // namespace kestrio
