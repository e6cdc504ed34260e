/*
 * Starts in loading and, when a decision is given, runs it once on the event loop after
 * construction. The decision's result only ever replaces loading. appStateProvider builds the
 * notifier with a decision drawn from the other providers.
 */
#include "app/app_state_notifier.h"

#include "login/startup_decision.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace kestrio {

AppStateNotifier::AppStateNotifier(Decision decision, QObject *parent)
    : Notifier<AppState>(AppState::loading, parent)
{
    if (!decision)
        return;
    // The zero-delay timer runs the decision only after the constructor returns. Since it is bound
    // to this, the timer is dropped if the notifier is destroyed first.
    QTimer::singleShot(0, this,
                       [this, decision = std::move(decision)]() mutable { decide(std::move(decision)); });
}

QCoro::Task<void> AppStateNotifier::decide(Decision decision)
{
    // Guards the resumption, because the notifier may be destroyed or disposed while the decision
    // is awaited.
    QPointer<AppStateNotifier> self(this);
    // A decision that throws leaves next at loggedOut, so start-up still ends the loading state.
    AppState next = AppState::loggedOut;
    try {
        next = co_await decision();
    } catch (const std::exception &error) {
        qWarning() << "Start-up decision failed:" << error.what();
    } catch (...) {
        qWarning() << "Start-up decision failed";
    }
    // Log-in or log-out may have moved the state on meanwhile; the decision only
    // ends the loading state.
    if (self && !self->isDisposed() && self->state() == AppState::loading)
        self->setState(next);
}

const Provider<std::shared_ptr<AppStateNotifier>>
    appStateProvider(QStringLiteral("appStateProvider"), [](ProviderRef &ref) {
        return std::make_shared<AppStateNotifier>(StartupDecision::fromProviders(ref));
    });

} // namespace kestrio
