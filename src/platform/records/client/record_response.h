#pragma once

#include "platform/http/response.h"

namespace kestrio::records {

// An operation's answer: the model read from the body, and the response as
// received (headers, status, request options, redirect flag, extra values).
template <class T> struct RecordResponse {
    T data;
    Response response;
};

} // namespace kestrio::records
