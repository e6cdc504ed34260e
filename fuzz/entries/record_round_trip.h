#pragma once

#include "fuzz/entries/fuzz_check.h"
#include "platform/json/json_value.h"

namespace kestrio::fuzz {

// A record read from outside JSON writes without failing, and reading what it
// wrote gives an equal record.
template <class Model, class Registry> void checkRoundTrip(const Registry &registry, const JsonValue &json)
{
    const auto read = registry.template deserialize<Model>(json);
    if (!read.ok())
        return;
    const auto written = registry.serialize(read.value());
    KESTRIO_FUZZ_CHECK(written.ok());
    const auto again = registry.template deserialize<Model>(written.value());
    KESTRIO_FUZZ_CHECK(again.ok());
    KESTRIO_FUZZ_CHECK(again.value() == read.value());
    (void)read.value().toString();
}

} // namespace kestrio::fuzz
