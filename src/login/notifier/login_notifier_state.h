#pragma once

#include <QHashFunctions>
#include <QString>

namespace kestrio {

// What the log-in page shows: whether the form may be sent, and whether a
// log-in is under way.
struct LoginNotifierState {
    bool valid = false;
    bool isLoggingIn = false;

    // "LoginNotifierState(valid: false, isLoggingIn: false)"
    [[nodiscard]] QString toString() const
    {
        return u"LoginNotifierState(valid: " % QLatin1StringView(valid ? "true" : "false")
               % u", isLoggingIn: " % QLatin1StringView(isLoggingIn ? "true" : "false") % u')';
    }

    friend bool operator==(const LoginNotifierState &, const LoginNotifierState &) = default;
    friend size_t qHash(const LoginNotifierState &state, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, QStringLiteral("LoginNotifierState"), state.valid, state.isLoggingIn);
    }
};

} // namespace kestrio
