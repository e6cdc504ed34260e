/*
 * Resumes the coroutines that wait on one fetch: each awaiter registers itself, and finishing,
 * abandoning or destroying the update hands every waiter its result in a later event-loop step.
 */
#include "repo/repositories/pending_update.h"

#include "platform/async/resume_later.h"

#include <utility>

namespace kestrio {

bool PendingUpdate::Awaiter::await_ready() noexcept
{
    m_result = m_update->m_result;
    return m_update->m_done;
}

void PendingUpdate::Awaiter::await_suspend(std::coroutine_handle<> waiter)
{
    m_waiter = waiter;
    m_update->m_waiters.append(this);
}

PendingUpdate::~PendingUpdate()
{
    resumeWaiters(false);
}

void PendingUpdate::finish(bool ok)
{
    m_done = true;
    m_result = ok;
    resumeWaiters(ok);
}

void PendingUpdate::abandon()
{
    resumeWaiters(false);
}

void PendingUpdate::resumeWaiters(bool ok)
{
    // Emptied before resuming, so a later abandon or the destructor resumes no waiter a second
    // time.
    const QList<Awaiter *> waiters = std::exchange(m_waiters, {});
    for (Awaiter *awaiter : waiters) {
        awaiter->m_result = ok;
        resumeLater(awaiter->m_waiter);
    }
}

} // namespace kestrio
