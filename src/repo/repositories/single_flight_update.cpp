#include "repo/repositories/single_flight_update.h"

#include "platform/async/start_detached.h"
#include <QDebug>
#include <QPointer>

namespace kestrio {

SingleFlightUpdate::SingleFlightUpdate(std::chrono::milliseconds retryDelay, std::function<bool()> isDue,
                                       Update update, QObject *parent)
    : QObject(parent)
    , m_isDue(std::move(isDue))
    , m_update(std::move(update))
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setTimerType(Qt::PreciseTimer);
    m_retryTimer.setInterval(retryDelay);
    connect(&m_retryTimer, &QTimer::timeout, this, &SingleFlightUpdate::startIfNeeded);
}

SingleFlightUpdate::~SingleFlightUpdate()
{
    // An update may wait much longer for the backend than anyone waits for
    // this object: its readers end now.
    for (const std::weak_ptr<PendingUpdate> &started : std::as_const(m_started)) {
        if (const auto update = started.lock())
            update->abandon();
    }
}

void SingleFlightUpdate::startIfNeeded()
{
    startDetached(runIfNeeded(), QStringLiteral("Update check"));
}

QCoro::Task<void> SingleFlightUpdate::run(std::shared_ptr<PendingUpdate> pending)
{
    bool ok = false;
    try {
        ok = co_await m_update(pending->generation());
    } catch (...) {
        qWarning() << "update failed unexpectedly";
        ok = false;
    }
    pending->finish(ok);
}

QCoro::Task<void> SingleFlightUpdate::runIfNeeded()
{
    if (m_stopped || m_retryTimer.isActive() || !m_isDue())
        co_return;
    std::shared_ptr<PendingUpdate> pending = m_pending;
    // A finished update whose waiters have not resumed yet is not joined:
    // its answer is already in, and this check is due again.
    if (!pending || pending->isDone()) {
        pending = std::make_shared<PendingUpdate>(m_generation);
        m_pending = pending;
        m_started.removeIf([](const std::weak_ptr<PendingUpdate> &started) {
            const auto update = started.lock();
            return !update || update->isDone();
        });
        m_started.append(pending);
        // Runs to its first await; the frame lives until the update ends.
        run(pending);
    }
    QPointer<SingleFlightUpdate> self(this);
    const bool ok = co_await pending->untilFinished();
    if (!self)
        co_return;
    if (m_pending == pending)
        m_pending.reset();
    if (m_stopped || pending->generation() != m_generation)
        co_return;
    if (ok)
        m_retryTimer.stop();
    else if (!m_retryTimer.isActive())
        m_retryTimer.start();
}

void SingleFlightUpdate::reset()
{
    m_retryTimer.stop();
    m_pending.reset();
    ++m_generation;
}

void SingleFlightUpdate::stop()
{
    reset();
    m_stopped = true;
}

} // namespace kestrio
