#pragma once

#include "crm_contacts_api/package.h"
#include "platform/records/registry.h"

namespace crm_contacts_api {

// Every model and enumeration of this package, its Date and the ISO-8601
// date-time; made on first use and kept for the run.
const kestrio::records::Registry<Package> &standardSerializers();

} // namespace crm_contacts_api
