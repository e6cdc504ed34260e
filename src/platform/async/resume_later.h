#pragma once

// moc reads this through the views' headers and fails on <coroutine> unless a Qt
// header came first.
#include <QtGlobal>

#include <coroutine>

namespace kestrio {

// Resumes a suspended coroutine in a later step of the application thread's
// event loop, never inside the call that asks for it. When the application
// goes away with the resumption still queued, the dropped call resumes it
// then, so that its frame (and whoever awaits it) ends instead of staying
// suspended for good. Without an application it resumes at once.
void resumeLater(std::coroutine_handle<> waiter);

} // namespace kestrio
