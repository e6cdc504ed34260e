#pragma once

#include "platform/json/json_parse_result.h"

#include <QByteArrayView>

namespace kestrio {

// A strict JSON reader (RFC 8259): UTF-8 only, no comments, no trailing commas,
// no NaN, one value with only whitespace around it. Keys keep their order; of
// duplicate keys the last value wins at the first key's place. A number
// without fraction or exponent that fits in 64 bits is an integer, any other
// number a double. Nesting deeper than maxDepth is refused rather than
// risking the stack.
class JsonReader {
public:
    static constexpr int defaultMaxDepth = 256;

    [[nodiscard]] static JsonParseResult parse(QByteArrayView utf8, int maxDepth = defaultMaxDepth);
    // As parse, and a value other than an object is an error too.
    [[nodiscard]] static JsonParseResult parseObject(QByteArrayView utf8, int maxDepth = defaultMaxDepth);
};

} // namespace kestrio
