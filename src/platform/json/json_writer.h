#pragma once

#include "platform/json/json_value.h"

#include <QByteArray>

namespace kestrio {

// Writes a JsonValue as UTF-8 JSON text: keys in their stored order, integers
// without a fraction, doubles always recognisable as doubles ("2.0"), strings
// escaped (control characters, U+2028/U+2029 and lone surrogates as \uXXXX).
// Non-finite doubles have no JSON form and are written as null.
class JsonWriter {
public:
    enum class Format { Compact, Indented };

    // Indented uses two spaces per level, "key": value, one member per line.
    [[nodiscard]] static QByteArray write(const JsonValue &value, Format format = Format::Compact);
    [[nodiscard]] static QByteArray writeString(QStringView text);
};

} // namespace kestrio
