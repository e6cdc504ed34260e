#include "api/strategies/live/document_answer.h"
#include "fuzz/entries/fuzz_check.h"
#include "fuzz/entries/fuzz_entries.h"

namespace kestrio::fuzz {

// A document answer gives non-empty bytes or nothing.
int documentAnswer(QByteArrayView data)
{
    const std::optional<QByteArray> document = DocumentAnswer::decode(data);
    if (document)
        KESTRIO_FUZZ_CHECK(!document->isEmpty());
    return 0;
}

} // namespace kestrio::fuzz
