#pragma once

#include "platform/json/json_value.h"

#include <QString>

#include <optional>

namespace kestrio {

// What JsonReader gives back: the value, or a description of why the text is
// not JSON and the byte offset where that was found.
struct JsonParseResult {
    std::optional<JsonValue> value;
    QString error;
    qsizetype errorOffset = -1;

    [[nodiscard]] bool ok() const { return value.has_value(); }
};

} // namespace kestrio
