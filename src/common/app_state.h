#pragma once

#include <QString>

namespace kestrio {

// Which of the four full pages the root widget shows.
enum class AppState { loading, loggedIn, loggedOut, storageError };

inline QString appStateName(AppState state)
{
    switch (state) {
    case AppState::loading:
        return QStringLiteral("AppState.loading");
    case AppState::loggedIn:
        return QStringLiteral("AppState.loggedIn");
    case AppState::loggedOut:
        return QStringLiteral("AppState.loggedOut");
    case AppState::storageError:
        return QStringLiteral("AppState.storageError");
    }
    return {};
}

// The page switcher's position for a state.
inline int appStatePosition(AppState state)
{
    return static_cast<int>(state);
}

} // namespace kestrio
