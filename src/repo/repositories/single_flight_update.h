#pragma once

#include "repo/repositories/pending_update.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace kestrio {

// The update check both repositories share: an update runs only when it is
// due and no retry is pending; readers that arrive while one runs wait for
// that one; a failed update blocks further updates until the retry timer
// fires, which then checks again.
class SingleFlightUpdate : public QObject {
    Q_OBJECT
public:
    // update gets the generation it runs in; it must publish nothing when
    // that is no longer generation() after one of its awaits.
    using Update = std::function<QCoro::Task<bool>(quint64 generation)>;

    SingleFlightUpdate(std::chrono::milliseconds retryDelay, std::function<bool()> isDue, Update update,
                       QObject *parent = nullptr);
    // Whoever still waits for an update resumes with a failure.
    ~SingleFlightUpdate() override;

    // Awaits the update under way or a new one when one is due; returns at
    // once otherwise. Never throws.
    QCoro::Task<void> runIfNeeded();
    // Starts the check without waiting for it.
    void startIfNeeded();

    [[nodiscard]] bool retryPending() const { return m_retryTimer.isActive(); }
    [[nodiscard]] quint64 generation() const { return m_generation; }

    // Stops the retry timer and forgets the update under way: whatever it
    // brings is not published, and the next due check starts a new one.
    void reset();
    // As reset, and no update ever runs again.
    void stop();

private:
    QCoro::Task<void> run(std::shared_ptr<PendingUpdate> pending);

    std::function<bool()> m_isDue;
    Update m_update;
    QTimer m_retryTimer;
    std::shared_ptr<PendingUpdate> m_pending;
    // The updates under way, also those a reset has forgotten.
    QList<std::weak_ptr<PendingUpdate>> m_started;
    quint64 m_generation = 0;
    bool m_stopped = false;
};

} // namespace kestrio
