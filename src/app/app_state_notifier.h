#pragma once

#include "app/app_state.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace kestrio {

// Holds which full page the window shows. It starts in `loading` and runs the
// start-up decision once, on the event loop after its creation; log-in and log-out
// change it later.
class AppStateNotifier : public Notifier<AppState> {
    Q_OBJECT
public:
    using Decision = std::function<QCoro::Task<AppState>()>;

    explicit AppStateNotifier(Decision decision, QObject *parent = nullptr);

    void setAppState(AppState state) { setState(state); }

private:
    QCoro::Task<void> decide(Decision decision);
};

extern const Provider<std::shared_ptr<AppStateNotifier>> appStateProvider;

} // namespace kestrio
