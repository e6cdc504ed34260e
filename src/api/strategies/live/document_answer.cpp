#include "api/strategies/live/document_answer.h"

#include "platform/json/json_cursor.h"

#include <utility>

namespace kestrio {

namespace {

// Where a string's text lies in the answer, between its quotes.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool escaped = false;
};

// Reads the string at the cursor into its span; false (the cursor failed) when
// it is not well-formed.
bool readSpan(JsonCursor &cursor, TextSpan &span)
{
    const qsizetype quote = cursor.position();
    if (const std::optional<QByteArrayView> plain = cursor.readPlainString()) {
        span = {quote + 1, plain->size(), false};
        return true;
    }
    if (!cursor.skipValue())
        return false;
    span = {quote + 1, cursor.position() - quote - 2, true};
    return true;
}

// The "data" text of the first entry of the "material" list at the cursor; of
// repeated keys the last one counts, as for every other answer.
std::optional<TextSpan> firstEntryData(JsonCursor &cursor)
{
    if (cursor.peekKind() != JsonCursor::Kind::Array) {
        cursor.skipValue();
        return std::nullopt;
    }
    cursor.enterArray();
    std::optional<TextSpan> data;
    bool first = true;
    while (cursor.nextElement()) {
        if (!std::exchange(first, false) || cursor.peekKind() != JsonCursor::Kind::Object) {
            cursor.skipValue();
            continue;
        }
        cursor.enterObject();
        JsonCursor::Key key;
        while (cursor.nextKey(key)) {
            if (!key.is(QLatin1StringView("data"))) {
                cursor.skipValue();
                continue;
            }
            data.reset();
            TextSpan span;
            if (cursor.peekKind() != JsonCursor::Kind::String)
                cursor.skipValue();
            else if (readSpan(cursor, span))
                data = span;
        }
    }
    return data;
}

// Undoes the JSON escapes of a string that the cursor has judged well-formed,
// within its own bytes (the text only gets shorter). Base64 is ASCII, so an
// escape of anything else may stand for any byte that is not base64.
qsizetype unescapeInPlace(char *text, qsizetype length)
{
    qsizetype out = 0;
    for (qsizetype in = 0; in < length; ++in) {
        if (text[in] != '\\') {
            text[out++] = text[in];
            continue;
        }
        const char escape = text[++in];
        switch (escape) {
        case 'u': {
            // The cursor has checked the four hex digits.
            uint unit = 0;
            for (int digit = 1; digit <= 4; ++digit) {
                const char c = text[in + digit];
                unit = unit * 16 + uint(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            }
            text[out++] = unit < 0x80 ? char(unit) : '\x80';
            in += 4;
            break;
        }
        case 'b':
            text[out++] = '\b';
            break;
        case 'f':
            text[out++] = '\f';
            break;
        case 'n':
            text[out++] = '\n';
            break;
        case 'r':
            text[out++] = '\r';
            break;
        case 't':
            text[out++] = '\t';
            break;
        default: // '"', '\\' and '/' stand for themselves
            text[out++] = escape;
            break;
        }
    }
    return out;
}

} // namespace

std::optional<QByteArrayView> DocumentAnswer::base64Text(QByteArray &answer)
{
    std::optional<TextSpan> data;
    {
        JsonCursor cursor(answer);
        if (cursor.peekKind() != JsonCursor::Kind::Object)
            return std::nullopt;
        cursor.enterObject();
        JsonCursor::Key key;
        while (cursor.nextKey(key)) {
            if (key.is(QLatin1StringView("material")))
                data = firstEntryData(cursor);
            else
                cursor.skipValue();
        }
        if (!cursor.finish() || !data)
            return std::nullopt;
    }
    if (!data->escaped)
        return QByteArrayView(answer).sliced(data->start, data->length);
    // Detaches only an answer that someone else holds too.
    char *text = answer.data() + data->start;
    return QByteArrayView(text, unescapeInPlace(text, data->length));
}

} // namespace kestrio
