#pragma once

#include <QCoroTask>

#include <chrono>

namespace kestrio {

// Waits at least the given time. QCoro::sleepFor uses a coarse timer, which may fire
// up to 5 % early: a wait that a user or a peer can measure comes here instead.
QCoro::Task<> preciseSleep(std::chrono::milliseconds duration);

} // namespace kestrio
