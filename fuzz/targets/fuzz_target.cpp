// One libFuzzer program per decoder: KESTRIO_FUZZ_ENTRY names the entry it feeds.
#include "fuzz/entries/fuzz_entries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return kestrio::fuzz::KESTRIO_FUZZ_ENTRY(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
}
