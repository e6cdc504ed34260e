#pragma once

#include "platform/json/json_lexer.h"
#include "platform/json/json_reader.h"

#include <QLatin1StringView>

#include <vector>

namespace kestrio {

// Reads a JSON text front to back without building a tree, under the same
// strict rules (and with the same error messages) as JsonReader: for answers
// large enough that a tree would cost more than what is made of them.
//
//     JsonCursor cursor(body);
//     if (cursor.peekKind() == JsonCursor::Kind::Object && cursor.enterObject()) {
//         JsonCursor::Key key;
//         while (cursor.nextKey(key)) { ... read or skip the member's value ... }
//     }
//     ... cursor.finish(); cursor.failed() ...
//
// After the first error every call fails; error() and errorOffset() say why.
class JsonCursor : private JsonLexer {
public:
    enum class Kind { Object, Array, String, Number, True, False, Null, Invalid };

    // An object member's key. Keys without escapes stay the bytes they are
    // in the input (checked to be well-formed UTF-8); others are decoded.
    struct Key {
        QByteArrayView raw;
        QString decoded;
        bool escaped = false;

        [[nodiscard]] bool is(QLatin1StringView name) const
        {
            return escaped ? decoded == name : raw == QByteArrayView(name.data(), name.size());
        }
    };

    explicit JsonCursor(QByteArrayView utf8, int maxDepth = JsonReader::defaultMaxDepth);

    using JsonLexer::error;
    using JsonLexer::errorOffset;
    using JsonLexer::failed;

    // The kind of the value at the position, whitespace skipped; Invalid (an
    // error) at the end or before a character no value starts with.
    [[nodiscard]] Kind peekKind();

    // Enter the object or array at the position (the nesting limit applies).
    bool enterObject();
    bool enterArray();
    // In an object: the next member's key, its ':' consumed. False once the
    // closing brace is consumed, or on an error.
    bool nextKey(Key &key);
    // In an array: whether another element follows. False once the closing
    // bracket is consumed, or on an error.
    bool nextElement();

    // The string at the position. Shared: a short plain text read before
    // comes back as the same shared string.
    std::optional<QString> readString(bool shared);
    // The string at the position when it is plain (no escapes, well-formed
    // UTF-8): its bytes in the input, the cursor moved past it. None, the
    // cursor left where it is, for any other string: readString reads it.
    std::optional<QByteArrayView> readPlainString();
    // How far into the input the cursor is, in bytes.
    [[nodiscard]] qsizetype position() const { return m_pos; }
    [[nodiscard]] qsizetype size() const { return m_input.size(); }
    // The whole value at the position, checked and dropped.
    bool skipValue();
    // Only whitespace may follow the top-level value.
    bool finish();

private:
    bool enter(char open);
    bool nextKeyText(Key &key);

    int m_maxDepth;
    // Per open object or array: whether no member or element was read yet.
    std::vector<bool> m_first;
};

} // namespace kestrio
