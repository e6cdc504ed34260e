#include "api/strategies/live/deliveries_answer_reader.h"
#include "fuzz/entries/deliveries_record_path.h"
#include "fuzz/entries/fuzz_check.h"
#include "fuzz/entries/fuzz_entries.h"

namespace kestrio::fuzz {

// The one-pass reader on the cursor and the record path agree on every body.
int deliveriesReader(QByteArrayView data)
{
    const QByteArray body = data.toByteArray();
    const DeliveriesAnswer expected = throughRecords(body);
    const DeliveriesAnswer answer = DeliveriesAnswerReader::read(body);
    KESTRIO_FUZZ_CHECK(answer.notJson == expected.notJson);
    KESTRIO_FUZZ_CHECK(answer.elements.has_value() == expected.elements.has_value());
    KESTRIO_FUZZ_CHECK(answer.error.isEmpty() == answer.elements.has_value());
    if (expected.elements)
        KESTRIO_FUZZ_CHECK(*answer.elements == *expected.elements);
    return 0;
}

} // namespace kestrio::fuzz
