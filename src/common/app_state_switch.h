#pragma once

#include "common/app_state.h"
#include "platform/state/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace kestrio {

// Moves the window to another full page. Log-in and log-out change the application's
// state through this, without knowing the application that holds it.
class AppStateSwitch {
public:
    virtual ~AppStateSwitch() = default;
    virtual void setAppState(AppState state) = 0;
};

// Where the application goes from `loading`, decided once at start.
using AppStateDecision = std::function<QCoro::Task<AppState>()>;

// The application's state holder, bound in app/composition.
extern const Provider<std::shared_ptr<AppStateSwitch>> appStateSwitchProvider;

} // namespace kestrio
