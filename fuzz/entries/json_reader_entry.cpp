#include "fuzz/entries/fuzz_check.h"
#include "fuzz/entries/fuzz_entries.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

namespace kestrio::fuzz {

// What the strict reader accepts, the writer writes, and reading that gives the same value.
int jsonReader(QByteArrayView data)
{
    const JsonParseResult parsed = JsonReader::parse(data);
    if (!parsed.ok()) {
        KESTRIO_FUZZ_CHECK(!parsed.error.isEmpty());
        return 0;
    }
    for (const JsonWriter::Format format : {JsonWriter::Format::Compact, JsonWriter::Format::Indented}) {
        const QByteArray written = JsonWriter::write(*parsed.value, format);
        const JsonParseResult again = JsonReader::parse(written);
        KESTRIO_FUZZ_CHECK(again.ok());
        KESTRIO_FUZZ_CHECK(*again.value == *parsed.value);
        KESTRIO_FUZZ_CHECK(JsonWriter::write(*again.value, format) == written);
    }
    return 0;
}

} // namespace kestrio::fuzz
