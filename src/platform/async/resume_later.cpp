#include "platform/async/resume_later.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <memory>
#include <utility>

namespace kestrio {

namespace {

// Resumes its waiter once: when the queued call runs, or else when the
// dropped call is destroyed.
class Resumer {
public:
    explicit Resumer(std::coroutine_handle<> waiter)
        : m_waiter(waiter)
    {
    }
    Resumer(const Resumer &) = delete;
    Resumer &operator=(const Resumer &) = delete;
    ~Resumer() { resume(); }

    void resume()
    {
        if (auto waiter = std::exchange(m_waiter, {}))
            waiter.resume();
    }

private:
    std::coroutine_handle<> m_waiter;
};

} // namespace

void resumeLater(std::coroutine_handle<> waiter)
{
    if (!waiter)
        return;
    if (QCoreApplication::instance() == nullptr) {
        waiter.resume();
        return;
    }
    auto resumer = std::make_shared<Resumer>(waiter);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [resumer] { resumer->resume(); }, Qt::QueuedConnection);
}

} // namespace kestrio
