#pragma once

#include "common/app_state.h"
#include "common/app_state_switch.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace kestrio {

// Holds which full page the window shows. It starts in `loading` and runs the
// start-up decision once, on the event loop after its creation; log-in and log-out
// change it later.
class AppStateNotifier : public Notifier<AppState>, public AppStateSwitch {
    Q_OBJECT
public:
    using Decision = AppStateDecision;

    explicit AppStateNotifier(Decision decision, QObject *parent = nullptr);

    void setAppState(AppState state) override { setState(state); }

private:
    QCoro::Task<void> decide(Decision decision);
};

extern const Provider<std::shared_ptr<AppStateNotifier>> appStateProvider;

} // namespace kestrio
