#pragma once

#include <QList>
#include <QtGlobal>

#include <coroutine>

namespace kestrio {

// One fetch under way that every reader arriving meanwhile waits for, so
// that concurrent reads cause a single call to the backend.
class PendingUpdate {
public:
    // Waits for the end of the fetch in the coroutine that awaits it.
    class Awaiter {
    public:
        explicit Awaiter(PendingUpdate &update)
            : m_update(&update)
        {
        }

        bool await_ready() noexcept;
        void await_suspend(std::coroutine_handle<> waiter);
        [[nodiscard]] bool await_resume() const noexcept { return m_result; }

    private:
        friend class PendingUpdate;
        PendingUpdate *m_update;
        std::coroutine_handle<> m_waiter;
        bool m_result = false;
    };

    explicit PendingUpdate(quint64 generation)
        : m_generation(generation)
    {
    }
    PendingUpdate(const PendingUpdate &) = delete;
    PendingUpdate &operator=(const PendingUpdate &) = delete;
    // Nothing can finish it any more: whoever still waits resumes with a failure.
    ~PendingUpdate();

    // The repository's generation when the fetch started: a fetch that
    // started before a clear must not publish into the cleared repository.
    [[nodiscard]] quint64 generation() const { return m_generation; }
    [[nodiscard]] bool isDone() const { return m_done; }
    [[nodiscard]] bool result() const { return m_result; }

    // The waiters resume with ok in a later event-loop step.
    void finish(bool ok);
    // The one who waited for the fetch is gone: whoever waits resumes with a
    // failure, while the fetch itself may still finish.
    void abandon();

    // The result of the fetch once it finishes (at once when it has); a
    // failure when it is abandoned.
    [[nodiscard]] Awaiter untilFinished() { return Awaiter(*this); }

private:
    void resumeWaiters(bool ok);

    quint64 m_generation = 0;
    bool m_done = false;
    bool m_result = false;
    // Each lives in the frame of a suspended coroutine until it resumes.
    QList<Awaiter *> m_waiters;
};

} // namespace kestrio
