/*
 * Runs the record round trip over the CRM contacts and deals models on fuzz input. The bytes are
 * parsed once as JSON, and input that is not JSON ends the run. The same tree then goes to four
 * contacts models through the contacts registry and to three deals models through the deals
 * registry. Any model the tree does not read as is skipped.
 */
#include "crm_contacts_api/model/batch_response_simple_public_object.h"
#include "crm_contacts_api/model/collection_response_with_total_simple_public_object_forward_paging.h"
#include "crm_contacts_api/model/error.h"
#include "crm_contacts_api/model/simple_public_object.h"
#include "crm_contacts_api/serializers.h"
#include "crm_deals_api/model/error.h"
#include "crm_deals_api/model/simple_public_object.h"
#include "crm_deals_api/model/simple_public_object_with_associations.h"
#include "crm_deals_api/serializers.h"
#include "fuzz/entries/fuzz_entries.h"
#include "fuzz/entries/record_round_trip.h"
#include "platform/json/json_reader.h"

namespace kestrio::fuzz {

// The CRM answers the request path reads: the contact search, the created deal, errors.
int crmModels(QByteArrayView data)
{
    const JsonParseResult parsed = JsonReader::parse(data);
    if (!parsed.ok())
        return 0;
    const auto &contacts = crm_contacts_api::standardSerializers();
    checkRoundTrip<crm_contacts_api::CollectionResponseWithTotalSimplePublicObjectForwardPaging>(
        contacts, *parsed.value);
    checkRoundTrip<crm_contacts_api::SimplePublicObject>(contacts, *parsed.value);
    checkRoundTrip<crm_contacts_api::BatchResponseSimplePublicObject>(contacts, *parsed.value);
    checkRoundTrip<crm_contacts_api::Error>(contacts, *parsed.value);
    // Each API has its own registry, and the deals models, though named like the contacts ones,
    // live in their own namespace and go through this one.
    const auto &deals = crm_deals_api::standardSerializers();
    checkRoundTrip<crm_deals_api::SimplePublicObject>(deals, *parsed.value);
    checkRoundTrip<crm_deals_api::SimplePublicObjectWithAssociations>(deals, *parsed.value);
    checkRoundTrip<crm_deals_api::Error>(deals, *parsed.value);
    return 0;
}

} // namespace kestrio::fuzz
