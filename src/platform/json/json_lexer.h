#pragma once

#include "platform/json/json_value.h"
#include "platform/json/shared_text_pool.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kestrio {

// The strict token rules of the JSON reader (RFC 8259, UTF-8 only), shared by
// the tree reader and the cursor so that both accept and refuse the same
// texts with the same messages. Keeps the first error and where it was met.
class JsonLexer {
public:
    explicit JsonLexer(QByteArrayView input);

    [[nodiscard]] bool failed() const { return !m_error.isEmpty(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] qsizetype errorOffset() const { return m_errorOffset; }

protected:
    // A string without escapes, of well-formed UTF-8 and at most
    // kMaxSharedBytes long, read as the one shared text of those bytes:
    // the answers repeat keys and many values. None (with the position
    // unchanged) for any other string, which parseString then reads and judges.
    std::optional<QString> sharedString();
    // Any string at the position (its opening quote), escapes decoded.
    std::optional<QString> parseString();
    // The string at the position judged as parseString judges it (the same
    // errors at the same offsets), without making its text: a skipped value
    // may be megabytes long.
    bool skipString();
    std::optional<JsonValue> parseNumber();
    std::optional<JsonValue> parseLiteral(const char *word, JsonValue value);

    // Offset of the first byte that is not well-formed UTF-8 (overlong forms,
    // encoded surrogates and code points above U+10FFFF included), or -1.
    static qsizetype firstInvalidUtf8(QByteArrayView bytes);
    // Offset of the first '"', backslash or control character at or after
    // from (the input's size when there is none); ascii is cleared when a
    // byte above 0x7F comes before it. Ordinary text is passed a word at a time.
    static qsizetype nextStringStop(QByteArrayView input, qsizetype from, bool &ascii);

    void skipWhitespace()
    {
        while (m_pos < m_input.size()) {
            const char c = m_input[m_pos];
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
    void fail(const QString &message);

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_input.size(); }
    [[nodiscard]] char peek() const { return m_input[m_pos]; }

    static constexpr qsizetype kMaxSharedBytes = 64;

    QByteArrayView m_input;
    qsizetype m_pos = 0;
    // Strings read by sharedString so far, by their bytes in the input.
    SharedTextPool m_shared;

private:
    // parseString's reading; the text is made only when keep is set.
    std::optional<QString> scanString(bool keep);
    std::optional<char16_t> parseHex4();
    bool skipDigits();
    static bool isUnderflow(QByteArrayView text);

    QString m_error;
    qsizetype m_errorOffset = -1;
};

} // namespace kestrio
