/*
 * Pairs each of the eight entry functions with its name, which is also its seed folder; a new
 * entry must be declared in the header and listed here.
 */
#include "fuzz/entries/fuzz_entries.h"

namespace kestrio::fuzz {

QList<Entry> entries()
{
    return {
        {QStringLiteral("json_reader"), &jsonReader},
        {QStringLiteral("deliveries_reader"), &deliveriesReader},
        {QStringLiteral("backend_records"), &backendRecords},
        {QStringLiteral("crm_models"), &crmModels},
        {QStringLiteral("session_file"), &sessionFile},
        {QStringLiteral("links_document"), &linksDocument},
        {QStringLiteral("document_answer"), &documentAnswer},
        {QStringLiteral("document_name"), &documentName},
    };
}

} // namespace kestrio::fuzz
