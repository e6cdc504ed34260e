/*
 * Walks JSON text as a pull parser on JsonLexer's primitives: peekKind names what comes next, and
 * the caller enters a container, reads a scalar or skips the value. m_first holds one flag per
 * open object or array. enter pushes the flag, and it is popped when nextKey or nextElement
 * consumes the closing character. The flag tells whether a comma is due before the next member.
 * Each method returns early once the lexer has failed.
 */
#include "platform/json/json_cursor.h"

namespace kestrio {

JsonCursor::JsonCursor(QByteArrayView utf8, int maxDepth)
    : JsonLexer(utf8)
    , m_maxDepth(maxDepth)
{
    m_first.reserve(8);
}

JsonCursor::Kind JsonCursor::peekKind()
{
    if (failed())
        return Kind::Invalid;
    skipWhitespace();
    if (atEnd()) {
        fail(QStringLiteral("unexpected end of input"));
        return Kind::Invalid;
    }
    switch (peek()) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
        return Kind::True;
    case 'f':
        return Kind::False;
    case 'n':
        return Kind::Null;
    default:
        if (peek() == '-' || isDigit(peek()))
            return Kind::Number;
        fail(QStringLiteral("unexpected character"));
        return Kind::Invalid;
    }
}

bool JsonCursor::enter(char open)
{
    if (failed())
        return false;
    skipWhitespace();
    if (atEnd() || peek() != open) {
        fail(atEnd() ? QStringLiteral("unexpected end of input") : QStringLiteral("unexpected character"));
        return false;
    }
    // The size of m_first is the current depth: with maxDepth 2, "[[" is accepted, and a third "["
    // fails with m_pos on it.
    if (qsizetype(m_first.size()) + 1 > m_maxDepth) {
        fail(QStringLiteral("nesting too deep"));
        return false;
    }
    ++m_pos;
    m_first.push_back(true);
    return true;
}

bool JsonCursor::enterObject()
{
    return enter('{');
}

bool JsonCursor::enterArray()
{
    return enter('[');
}

bool JsonCursor::nextKey(Key &key)
{
    if (failed() || m_first.empty())
        return false;
    skipWhitespace();
    // On the first call, a "}" closes an empty object; otherwise the first key follows with no
    // comma before it.
    if (m_first.back()) {
        m_first.back() = false;
        if (consume('}')) {
            m_first.pop_back();
            return false;
        }
    } else if (consume('}')) {
        m_first.pop_back();
        return false;
    } else if (!consume(',')) {
        fail(QStringLiteral("expected ',' or '}' in an object"));
        return false;
    }
    // After a comma, a key must follow: {"a":1,} fails here at the brace.
    skipWhitespace();
    if (atEnd() || peek() != '"') {
        fail(QStringLiteral("expected a key in double quotes"));
        return false;
    }
    if (!nextKeyText(key))
        return false;
    skipWhitespace();
    if (!consume(':')) {
        fail(QStringLiteral("expected ':' after a key"));
        return false;
    }
    return true;
}

bool JsonCursor::nextKeyText(Key &key)
{
    // A plain key stays a view into the input, valid only while those bytes live. A key that is
    // not plain goes to parseString, which either decodes it or records the error.
    if (const std::optional<QByteArrayView> raw = readPlainString()) {
        key.raw = *raw;
        key.escaped = false;
        return true;
    }
    std::optional<QString> text = parseString();
    if (!text)
        return false;
    // raw is cleared here, but a plain key leaves an earlier decoded text in place; is() picks the
    // field by escaped.
    key.raw = {};
    key.decoded = std::move(*text);
    key.escaped = true;
    return true;
}

bool JsonCursor::nextElement()
{
    if (failed() || m_first.empty())
        return false;
    skipWhitespace();
    if (m_first.back()) {
        m_first.back() = false;
        if (consume(']')) {
            m_first.pop_back();
            return false;
        }
        // The first element is not checked here; the caller's read of the value reports a bad one,
        // and [1,] fails the same way at the bracket after the comma.
        return true;
    }
    if (consume(']')) {
        m_first.pop_back();
        return false;
    }
    if (consume(','))
        return true;
    fail(QStringLiteral("expected ',' or ']' in an array"));
    return false;
}

std::optional<QString> JsonCursor::readString(bool shared)
{
    // At the end of input, peekKind has already recorded "unexpected end of input", and fail keeps
    // that first message.
    if (peekKind() != Kind::String) {
        fail(QStringLiteral("unexpected character"));
        return std::nullopt;
    }
    if (shared) {
        if (std::optional<QString> text = sharedString())
            return text;
    }
    return parseString();
}

std::optional<QByteArrayView> JsonCursor::readPlainString()
{
    // peekKind may have skipped whitespace, and at the end of input it also records an error.
    if (peekKind() != Kind::String)
        return std::nullopt;
    const qsizetype start = m_pos + 1;
    bool ascii = true;
    const qsizetype end = nextStringStop(m_input, start, ascii);
    // A backslash, a control byte or the end of input stopped the scan first, so this is not a
    // plain string.
    if (end >= m_input.size() || m_input[end] != '"')
        return std::nullopt;
    const QByteArrayView raw = m_input.sliced(start, end - start);
    if (!ascii && firstInvalidUtf8(raw) >= 0)
        return std::nullopt;
    m_pos = end + 1;
    return raw;
}

// Recursion follows the nesting, which enter bounds by m_maxDepth.
bool JsonCursor::skipValue()
{
    switch (peekKind()) {
    case Kind::Object: {
        if (!enterObject())
            return false;
        Key key;
        while (nextKey(key)) {
            if (!skipValue())
                return false;
        }
        // nextKey returns false both at the closing brace and on an error; failed() tells them
        // apart.
        return !failed();
    }
    case Kind::Array:
        if (!enterArray())
            return false;
        while (nextElement()) {
            if (!skipValue())
                return false;
        }
        return !failed();
    case Kind::String:
        return skipString();
    case Kind::Number:
        return parseNumber().has_value();
    case Kind::True:
        return parseLiteral("true", JsonValue(true)).has_value();
    case Kind::False:
        return parseLiteral("false", JsonValue(false)).has_value();
    case Kind::Null:
        return parseLiteral("null", JsonValue()).has_value();
    case Kind::Invalid:
        return false;
    }
    return false;
}

bool JsonCursor::finish()
{
    if (failed())
        return false;
    skipWhitespace();
    if (!atEnd()) {
        fail(QStringLiteral("unexpected text after the JSON value"));
        return false;
    }
    return true;
}

} // namespace kestrio
