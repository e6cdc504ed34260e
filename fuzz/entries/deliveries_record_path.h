#pragma once

#include "api/strategies/live/deliveries_answer_reader.h"

#include <QByteArray>

namespace kestrio::fuzz {

// What the generated client's reader and the live strategy's filter make of a
// deliveries body: the reference the one-pass reader must agree with.
DeliveriesAnswer throughRecords(const QByteArray &body);

} // namespace kestrio::fuzz
