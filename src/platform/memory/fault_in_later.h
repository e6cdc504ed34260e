#pragma once

#include <QtGlobal>

namespace kestrio {

// Has a thread of the global pool fault in the pages of a range that this thread is about
// to fill, so that filling it (an answer of tens of MB read in piece by piece) does not stop
// this thread at each fresh page. The contents are not touched: a page already written stays
// as it is, and a range freed meanwhile is only looked up. Does nothing where the system
// offers no such request.
void faultInLater(const void *data, qsizetype size);

} // namespace kestrio
