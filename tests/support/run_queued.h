#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace kestrio::test {

// Delivers what is queued now, and what that queues in turn a few rounds deep:
// posted events, queued calls, zero-delay single shots (Qt queues those as
// calls) and deferred deletes. For checks that nothing happened where no event
// exists to wait for, and for layouts that settle through posted events.
inline void runQueued(int rounds = 8)
{
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace kestrio::test
