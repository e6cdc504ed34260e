#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <utility>

namespace kestrio::test {

// Work handed to the global thread pool waits while this holds it: the pool
// gets one thread, and the test keeps it busy. The pool is as before when
// this goes.
class PoolHold {
public:
    PoolHold()
        : m_pool(QThreadPool::globalInstance())
        , m_maxThreads(m_pool->maxThreadCount())
    {
        m_pool->setMaxThreadCount(1);
        occupyAfterQueued();
    }
    ~PoolHold() { releaseAll(); }
    PoolHold(const PoolHold &) = delete;
    PoolHold &operator=(const PoolHold &) = delete;

    // Keeps the thread busy again once the work queued so far has run.
    void occupyAfterQueued()
    {
        ++m_held;
        m_pool->start([gate = m_gate] {
            gate->started.fetch_add(1);
            gate->open.acquire();
        });
    }
    // The oldest hold ends.
    void releaseOne()
    {
        if (m_held > 0) {
            --m_held;
            m_gate->open.release();
        }
    }
    void releaseAll()
    {
        m_gate->open.release(std::exchange(m_held, 0));
        m_pool->setMaxThreadCount(m_maxThreads);
    }
    // How many holds have taken the thread so far.
    [[nodiscard]] int started() const { return m_gate->started.load(); }

private:
    // Shared with the held work, which may outlive a failed test.
    struct Gate {
        QSemaphore open;
        std::atomic<int> started{0};
    };
    QThreadPool *m_pool;
    int m_maxThreads;
    int m_held = 0;
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

} // namespace kestrio::test
