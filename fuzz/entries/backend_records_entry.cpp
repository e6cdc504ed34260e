/*
 * Checks that each backend answer record, and Date, survives a read, write and read again on fuzz
 * input. The bytes are parsed once as JSON and input that is not JSON ends the run. Every record
 * type is then tried on the same tree, and a type the tree does not read as is skipped.
 */
#include "fuzz/entries/fuzz_entries.h"
#include "fuzz/entries/record_round_trip.h"
#include "ostrel_api/serializers.h"
#include "platform/json/json_reader.h"

namespace kestrio::fuzz {

// Every answer record of the backend client.
int backendRecords(QByteArrayView data)
{
    const JsonParseResult parsed = JsonReader::parse(data);
    if (!parsed.ok())
        return 0;
    using namespace ostrel_api;
    // A single registry serves every record type tried below.
    const Serializers &registry = standardSerializers();
    checkRoundTrip<OEOrderPortletLoginMobPost200Response>(registry, *parsed.value);
    checkRoundTrip<OEOrderPortletBarcodesMobPost200Response>(registry, *parsed.value);
    checkRoundTrip<OEOrderPortletChangeBarcodeMobPost200Response>(registry, *parsed.value);
    checkRoundTrip<OEOrderPortletCreateMobPost200Response>(registry, *parsed.value);
    checkRoundTrip<OEOrderPortletHistoryMobPost200Response>(registry, *parsed.value);
    checkRoundTrip<OEOrderPortletQelvodocsMobPost200Response>(registry, *parsed.value);
    checkRoundTrip<OEOrderPortletQelvodocsBatchMobPost200Response>(registry, *parsed.value);
    checkRoundTrip<Date>(registry, *parsed.value);
    return 0;
}

} // namespace kestrio::fuzz
