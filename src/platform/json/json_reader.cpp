#include "platform/json/json_reader.h"

#include <QHash>

#include <array>
#include <cmath>

namespace kestrio {
namespace {

class Parser {
public:
    Parser(QByteArrayView input, int maxDepth) : m_input(input), m_maxDepth(maxDepth)
    {
        m_shared.reserve(input.size() / 64);
    }

    JsonParseResult run()
    {
        skipWhitespace();
        std::optional<JsonValue> value = parseValue(0);
        if (value) {
            skipWhitespace();
            if (m_pos != m_input.size())
                fail(QStringLiteral("unexpected text after the JSON value"));
        }
        if (!m_error.isEmpty())
            return JsonParseResult{std::nullopt, m_error, m_errorOffset};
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
            return parseObject(depth + 1);
        case '[':
            return parseArray(depth + 1);
        case '"': {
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
        if (consume('}'))
            return JsonValue(JsonObject());
        members.reserve(m_lastObjectSize);
        // Whether every key is a shared one of m_shared, so that equal keys are
        // the same text and a repeated key shows by its data pointer.
        bool keysShared = true;
        for (;;) {
            skipWhitespace();
            if (atEnd() || peek() != '"') {
                fail(QStringLiteral("expected a key in double quotes"));
                return std::nullopt;
            }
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
            std::optional<JsonValue> member = parseValue(depth);
            if (!member)
                return std::nullopt;
            members.emplace_back(std::move(*key), std::move(*member));
            skipWhitespace();
            if (consume(','))
                continue;
            if (consume('}')) {
                m_lastObjectSize = std::min<size_t>(members.size(), 64);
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

    std::optional<JsonValue> parseLiteral(const char *word, JsonValue value)
    {
        const QByteArrayView expected(word);
        if (m_input.sliced(m_pos).startsWith(expected)) {
            m_pos += expected.size();
            return value;
        }
        fail(QStringLiteral("unexpected character"));
        return std::nullopt;
    }

    std::optional<JsonValue> parseNumber()
    {
        const qsizetype start = m_pos;
        bool isInteger = true;
        consume('-');
        if (consume('0')) {
            if (!atEnd() && isDigit(peek())) {
                fail(QStringLiteral("a number may not start with 0"));
                return std::nullopt;
            }
        } else if (!skipDigits()) {
            fail(QStringLiteral("expected a digit"));
            return std::nullopt;
        }
        if (consume('.')) {
            isInteger = false;
            if (!skipDigits()) {
                fail(QStringLiteral("expected a digit after '.'"));
                return std::nullopt;
            }
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            ++m_pos;
            isInteger = false;
            if (!consume('+'))
                consume('-');
            if (!skipDigits()) {
                fail(QStringLiteral("expected a digit in the exponent"));
                return std::nullopt;
            }
        }
        const QByteArrayView text = m_input.sliced(start, m_pos - start);
        bool ok = false;
        if (isInteger) {
            const qint64 integer = text.toLongLong(&ok);
            if (ok)
                return JsonValue(integer);
        }
        const double number = text.toDouble(&ok);
        if (ok && std::isfinite(number))
            return JsonValue(number);
        // Out of range: too small rounds to zero, too large has no double.
        if (isUnderflow(text))
            return JsonValue(text.startsWith('-') ? -0.0 : 0.0);
        m_pos = start;
        fail(QStringLiteral("number out of range"));
        return std::nullopt;
    }

    // Whether a number that does not fit a double is tiny rather than huge,
    // judged by its decimal magnitude: integral digits plus exponent.
    static bool isUnderflow(QByteArrayView text)
    {
        qsizetype i = text.startsWith('-') ? 1 : 0;
        qint64 magnitude = 0;
        bool seenNonZero = false;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            seenNonZero = seenNonZero || text[i] != '0';
            if (seenNonZero)
                ++magnitude;
        }
        if (i < text.size() && text[i] == '.') {
            for (++i; i < text.size() && isDigit(text[i]); ++i) {
                if (seenNonZero)
                    break;
                if (text[i] != '0')
                    seenNonZero = true;
                else
                    --magnitude;
            }
            while (i < text.size() && isDigit(text[i]))
                ++i;
        }
        if (!seenNonZero)
            return true;
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            const QByteArrayView digits = text.sliced(i + 1);
            bool exponentOk = false;
            const qint64 exponent = digits.toLongLong(&exponentOk);
            // A huge exponent decides by its sign alone.
            if (!exponentOk || exponent > 1'000'000'000'000 || exponent < -1'000'000'000'000)
                return digits.startsWith('-');
            magnitude += exponent;
        }
        return magnitude < 0;
    }

    // A string without escapes, of well-formed UTF-8 and at most
    // kMaxSharedBytes long, read as the one shared text of those bytes:
    // the answers repeat keys and many values. None (with m_pos unchanged)
    // for any other string, which parseString then reads and judges.
    // sharedString for the key of an object's member at index: objects of
    // one kind repeat their keys in the same order, so the key last read at
    // that index is tried first, without hashing.
    std::optional<QString> sharedKey(size_t index)
    {
        if (index >= kKeySlots)
            return sharedString();
        KeySlot &slot = m_keySlots[index];
        const qsizetype start = m_pos + 1;
        const qsizetype length = slot.raw.size();
        if (!slot.text.isNull() && m_input.size() - start > length && m_input[start + length] == '"'
            && m_input.sliced(start, length) == slot.raw) {
            m_pos = start + length + 1;
            return slot.text;
        }
        std::optional<QString> key = sharedString();
        if (key && !key->isEmpty())
            slot = KeySlot{m_input.sliced(start, m_pos - 1 - start), *key};
        return key;
    }

    std::optional<QString> sharedString()
    {
        const qsizetype start = m_pos + 1;
        const qsizetype limit = std::min(m_input.size(), start + kMaxSharedBytes + 1);
        bool ascii = true;
        qsizetype end = start;
        for (;; ++end) {
            if (end >= limit)
                return std::nullopt;
            const auto c = static_cast<unsigned char>(m_input[end]);
            if (c == '"')
                break;
            if (c < 0x20 || c == '\\')
                return std::nullopt;
            if (c >= 0x80)
                ascii = false;
        }
        const QByteArrayView raw = m_input.sliced(start, end - start);
        auto it = m_shared.constFind(raw);
        if (it == m_shared.constEnd()) {
            if (!ascii && firstInvalidUtf8(raw) >= 0)
                return std::nullopt;
            QString text;
            if (!raw.isEmpty())
                text = ascii ? QString::fromLatin1(raw) : QString::fromUtf8(raw);
            it = m_shared.insert(raw, std::move(text));
        }
        m_pos = end + 1;
        return it.value();
    }

    // Whether no two members share a key, all keys being shared texts.
    static bool distinctShared(const std::vector<JsonObject::Member> &members)
    {
        for (size_t i = 1; i < members.size(); ++i) {
            const QChar *key = members[i].first.constData();
            for (size_t j = 0; j < i; ++j) {
                if (members[j].first.constData() == key)
                    return false;
            }
        }
        return true;
    }

    std::optional<QString> parseString()
    {
        ++m_pos; // opening quote
        QString result;
        qsizetype runStart = m_pos;
        auto flushRun = [&]() -> bool {
            const QByteArrayView run = m_input.sliced(runStart, m_pos - runStart);
            if (run.isEmpty())
                return true;
            const qsizetype bad = firstInvalidUtf8(run);
            if (bad >= 0) {
                m_pos = runStart + bad;
                fail(QStringLiteral("invalid UTF-8"));
                return false;
            }
            result.append(QString::fromUtf8(run));
            return true;
        };
        for (;;) {
            if (atEnd()) {
                fail(QStringLiteral("unterminated string"));
                return std::nullopt;
            }
            const unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                if (!flushRun())
                    return std::nullopt;
                ++m_pos;
                return result;
            }
            if (c < 0x20) {
                fail(QStringLiteral("control character in a string"));
                return std::nullopt;
            }
            if (c != '\\') {
                ++m_pos;
                continue;
            }
            if (!flushRun())
                return std::nullopt;
            ++m_pos; // backslash
            if (atEnd()) {
                fail(QStringLiteral("unterminated string"));
                return std::nullopt;
            }
            const char escape = peek();
            ++m_pos;
            switch (escape) {
            case '"':
                result.append(u'"');
                break;
            case '\\':
                result.append(u'\\');
                break;
            case '/':
                result.append(u'/');
                break;
            case 'b':
                result.append(u'\b');
                break;
            case 'f':
                result.append(u'\f');
                break;
            case 'n':
                result.append(u'\n');
                break;
            case 'r':
                result.append(u'\r');
                break;
            case 't':
                result.append(u'\t');
                break;
            case 'u': {
                std::optional<char16_t> unit = parseHex4();
                if (!unit)
                    return std::nullopt;
                result.append(QChar(*unit));
                break;
            }
            default:
                --m_pos;
                fail(QStringLiteral("invalid escape"));
                return std::nullopt;
            }
            runStart = m_pos;
        }
    }

    std::optional<char16_t> parseHex4()
    {
        if (m_input.size() - m_pos < 4) {
            fail(QStringLiteral("incomplete \\u escape"));
            return std::nullopt;
        }
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_input[m_pos + i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else {
                m_pos += i;
                fail(QStringLiteral("invalid \\u escape"));
                return std::nullopt;
            }
            unit = char16_t(unit * 16 + digit);
        }
        m_pos += 4;
        return unit;
    }

    // Offset of the first byte that is not well-formed UTF-8 (overlong forms,
    // encoded surrogates and code points above U+10FFFF included), or -1.
    static qsizetype firstInvalidUtf8(QByteArrayView bytes)
    {
        qsizetype i = 0;
        const qsizetype n = bytes.size();
        while (i < n) {
            const auto b0 = static_cast<unsigned char>(bytes[i]);
            if (b0 < 0x80) {
                ++i;
                continue;
            }
            int length;
            char32_t minimum;
            char32_t codePoint;
            if ((b0 & 0xE0) == 0xC0) {
                length = 2;
                minimum = 0x80;
                codePoint = b0 & 0x1F;
            } else if ((b0 & 0xF0) == 0xE0) {
                length = 3;
                minimum = 0x800;
                codePoint = b0 & 0x0F;
            } else if ((b0 & 0xF8) == 0xF0) {
                length = 4;
                minimum = 0x10000;
                codePoint = b0 & 0x07;
            } else {
                return i;
            }
            if (n - i < length)
                return i;
            for (int k = 1; k < length; ++k) {
                const auto b = static_cast<unsigned char>(bytes[i + k]);
                if ((b & 0xC0) != 0x80)
                    return i;
                codePoint = (codePoint << 6) | (b & 0x3F);
            }
            if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
                return i;
            i += length;
        }
        return -1;
    }

    bool skipDigits()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && isDigit(peek()))
            ++m_pos;
        return m_pos > start;
    }

    void skipWhitespace()
    {
        while (!atEnd()) {
            const char c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_pos;
        }
    }

    bool consume(char c)
    {
        if (!atEnd() && peek() == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void fail(const QString &message)
    {
        if (!m_error.isEmpty())
            return;
        m_error = message;
        m_errorOffset = m_pos;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_input.size(); }
    [[nodiscard]] char peek() const { return m_input[m_pos]; }

    QByteArrayView m_input;
    int m_maxDepth;
    // Strings read by sharedString so far, by their bytes in the input.
    static constexpr qsizetype kMaxSharedBytes = 64;
    QHash<QByteArrayView, QString> m_shared;
    // The key last read at each member index (a shared text of m_shared).
    struct KeySlot {
        QByteArrayView raw;
        QString text;
    };
    static constexpr size_t kKeySlots = 64;
    std::array<KeySlot, kKeySlots> m_keySlots;
    size_t m_lastObjectSize = 0;
    qsizetype m_pos = 0;
    QString m_error;
    qsizetype m_errorOffset = -1;
};

} // namespace

JsonParseResult JsonReader::parse(QByteArrayView utf8, int maxDepth)
{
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
