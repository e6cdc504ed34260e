#pragma once

#include <QObject>

namespace kestrio {

// The QObject part of Notifier<State>: templates cannot declare signals.
class NotifierBase : public QObject {
    Q_OBJECT
public:
    explicit NotifierBase(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // True once the provider container has dropped this notifier. Work that
    // finishes later (a coroutine after co_await) checks it before touching
    // the state; setState on a disposed notifier does nothing.
    [[nodiscard]] bool isDisposed() const { return m_disposed; }
    // Called by the container; runs onDispose once.
    void dispose();

Q_SIGNALS:
    // The state has changed (it is unequal to the one before).
    void changed();

protected:
    // Stop timers, drop subscriptions.
    virtual void onDispose() {}

private:
    bool m_disposed = false;
};

} // namespace kestrio
