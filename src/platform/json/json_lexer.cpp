/*
 * Scans JSON tokens at m_pos in a byte view, moving m_pos past what it accepts; fail keeps only
 * the first error, with m_pos as its offset. Strings are read in runs. nextStringStop finds the
 * next quote, backslash or control byte eight bytes at a time, firstInvalidUtf8 checks each run
 * before it is decoded whole, and each escape adds one UTF-16 unit. Integral numbers in qint64
 * range stay integers, others become finite doubles, and tiny ones become a signed zero.
 */
#include "platform/json/json_lexer.h"

#include "platform/json/exact_utf8.h"

#include <cmath>
#include <cstring>

namespace kestrio {

namespace {

// Texts are passed eight bytes at a time where no byte in them needs a look.
constexpr quint64 kEveryByte = 0x0101010101010101ULL;
constexpr quint64 kHighBits = 0x8080808080808080ULL;

// memcpy reads eight bytes from any alignment; host byte order does not matter, since every test
// treats all bytes alike.
quint64 wordAt(const char *at)
{
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Non-zero when a byte of the word is below limit (limit at most 0x80).
constexpr quint64 bytesBelow(quint64 word, unsigned limit)
{
    // Subtracting limit borrows into the high bit of each byte below it, and & ~word drops bytes
    // at 0x80 and up. With limit 0x20, 0x1F becomes 0xFF and is caught, while 0x41 becomes 0x21
    // and is not. Borrows can also mark bytes above a real hit, so only zero or non-zero counts.
    return (word - kEveryByte * limit) & ~word & kHighBits;
}

constexpr quint64 bytesEqual(quint64 word, unsigned char value)
{
    // XOR turns each byte equal to value into zero, which is then the only kind of byte below 1.
    return bytesBelow(word ^ (kEveryByte * value), 1);
}

} // namespace

JsonLexer::JsonLexer(QByteArrayView input)
    : m_input(input)
{
}

std::optional<QString> JsonLexer::sharedString()
{
    // m_pos is on the opening quote here. The closing quote must come within kMaxSharedBytes
    // content bytes. A longer, escaped, unterminated or control-character string returns none,
    // with m_pos unchanged and no error, so the caller falls back to parseString.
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
    // Bad UTF-8 is also left to parseString, which reports it with the byte's offset.
    if (!ascii && firstInvalidUtf8(raw) >= 0)
        return std::nullopt;
    m_pos = end + 1;
    return m_shared.text(raw);
}

std::optional<QString> JsonLexer::parseString()
{
    return scanString(true);
}

bool JsonLexer::skipString()
{
    return scanString(false).has_value();
}

std::optional<QString> JsonLexer::scanString(bool keep)
{
    ++m_pos; // opening quote
    QString result;
    qsizetype runStart = m_pos;
    // Checks the plain bytes from runStart to m_pos in one call; on bad UTF-8 it moves m_pos onto
    // the first bad byte, so errorOffset names that byte.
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
        if (keep)
            result.append(exactUtf8(run));
        return true;
    };
    bool ascii = true; // unused: each run's UTF-8 is judged as it ends
    for (;;) {
        m_pos = nextStringStop(m_input, m_pos, ascii);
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
        // Besides the quote and the backslash, only a raw byte below 0x20 can stop the scan, and
        // JSON requires such characters to be escaped.
        if (c < 0x20) {
            fail(QStringLiteral("control character in a string"));
            return std::nullopt;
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
        char16_t unit;
        switch (escape) {
        case '"':
        case '\\':
        case '/':
            unit = char16_t(escape);
            break;
        case 'b':
            unit = u'\b';
            break;
        case 'f':
            unit = u'\f';
            break;
        case 'n':
            unit = u'\n';
            break;
        case 'r':
            unit = u'\r';
            break;
        case 't':
            unit = u'\t';
            break;
        case 'u': {
            const std::optional<char16_t> hex = parseHex4();
            if (!hex)
                return std::nullopt;
            unit = *hex;
            break;
        }
        default:
            // Steps back so that the error offset names the escape letter, such as the x of \x.
            --m_pos;
            fail(QStringLiteral("invalid escape"));
            return std::nullopt;
        }
        if (keep)
            result.append(QChar(unit));
        runStart = m_pos;
    }
}

std::optional<char16_t> JsonLexer::parseHex4()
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

// Returns the index of the next quote, backslash or byte below 0x20, or the input size when there
// is none. ascii is only ever cleared, so the caller sets it to true first.
qsizetype JsonLexer::nextStringStop(QByteArrayView input, qsizetype from, bool &ascii)
{
    const char *data = input.data();
    const qsizetype n = input.size();
    qsizetype i = from;
    quint64 high = 0;
    // At a word holding a stop byte, the loop stops without advancing, and the byte loop finds
    // which byte it is; high covers only the words passed over.
    for (; i + 8 <= n; i += 8) {
        const quint64 word = wordAt(data + i);
        if (bytesEqual(word, '"') | bytesEqual(word, '\\') | bytesBelow(word, 0x20))
            break;
        high |= word;
    }
    if (high & kHighBits)
        ascii = false;
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c == '"' || c == '\\' || c < 0x20)
            return i;
        if (c >= 0x80)
            ascii = false;
    }
    return n;
}

// Returns the offset of the first byte of the first ill-formed sequence, or -1; a test on eight
// ASCII bytes skips them in one step.
qsizetype JsonLexer::firstInvalidUtf8(QByteArrayView bytes)
{
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        if (i + 8 <= n && !(wordAt(bytes.data() + i) & kHighBits)) {
            i += 8;
            continue;
        }
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int length;
        char32_t minimum;
        char32_t codePoint;
        // The lead byte fixes the length and the smallest code point that length may encode; a
        // continuation byte, or 0xF8 and up, as a lead byte is invalid.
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
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF (F4 90 80
        // 80 gives 0x110000) and surrogates (ED A0 80 gives 0xD800).
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

std::optional<JsonValue> JsonLexer::parseLiteral(const char *word, JsonValue value)
{
    const QByteArrayView expected(word);
    // On a mismatch, m_pos stays at the literal's start, where the error is reported.
    if (m_input.sliced(m_pos).startsWith(expected)) {
        m_pos += expected.size();
        return value;
    }
    fail(QStringLiteral("unexpected character"));
    return std::nullopt;
}

std::optional<JsonValue> JsonLexer::parseNumber()
{
    const qsizetype start = m_pos;
    bool isInteger = true;
    consume('-');
    // A leading zero stands alone: 0.5 passes, while 012 fails.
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
    // Integral text in qint64 range stays an integer; 99999999999999999999 does not fit and comes
    // back as the double 1e20.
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
bool JsonLexer::isUnderflow(QByteArrayView text)
{
    // Traced: 1e-400 gives a magnitude of 1 - 400 = -399, which is tiny; 0.001e-400 gives -2 - 400
    // = -402, also tiny; 1e400 gives 401, which is huge.
    qsizetype i = text.startsWith('-') ? 1 : 0;
    qint64 magnitude = 0;
    bool seenNonZero = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        seenNonZero = seenNonZero || text[i] != '0';
        if (seenNonZero)
            ++magnitude;
    }
    if (i < text.size() && text[i] == '.') {
        // Fraction zeros before the first non-zero digit each lower the magnitude by one, and
        // counting stops after that digit.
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

bool JsonLexer::skipDigits()
{
    const qsizetype start = m_pos;
    while (!atEnd() && isDigit(peek()))
        ++m_pos;
    return m_pos > start;
}

// Only the first error is kept; later failures, from callers that go on, do not move it.
void JsonLexer::fail(const QString &message)
{
    if (!m_error.isEmpty())
        return;
    m_error = message;
    m_errorOffset = m_pos;
}

} // namespace kestrio
