#pragma once

#include "platform/records/client/record_result.h"

namespace ostrel_api {

// The outcome of one backend operation: the decoded answer record with the
// response as received, or the HTTP client's error (a status outside 2xx, no
// connection, a time-out, or an answer that could not be read: kind other
// carrying the response).
template <class T> using TypedResult = kestrio::records::RecordResult<T>;

} // namespace ostrel_api
