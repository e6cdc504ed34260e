#pragma once

#include "api/model/api_error_type.h"
#include "common/user/user_data.h"

#include <variant>

namespace kestrio {

// The result of a log-in: the logged-in user, or why it failed.
class LoginOutcome {
public:
    // A failure of unknown kind, until something better is known.
    LoginOutcome()
        : m_data(std::in_place_index<1>, ApiErrorType::unknown)
    {
    }

    [[nodiscard]] static LoginOutcome success(UserData user) { return LoginOutcome(std::move(user)); }
    [[nodiscard]] static LoginOutcome failure(ApiErrorType error) { return LoginOutcome(error); }

    [[nodiscard]] bool isSuccess() const { return m_data.index() == 0; }
    // Only on success.
    [[nodiscard]] const UserData &user() const { return std::get<0>(m_data); }
    // `none` on success.
    [[nodiscard]] ApiErrorType errorType() const
    {
        return isSuccess() ? ApiErrorType::none : std::get<1>(m_data);
    }

    friend bool operator==(const LoginOutcome &, const LoginOutcome &) = default;

private:
    explicit LoginOutcome(UserData user)
        : m_data(std::in_place_index<0>, std::move(user))
    {
    }
    explicit LoginOutcome(ApiErrorType error)
        : m_data(std::in_place_index<1>, error)
    {
    }

    std::variant<UserData, ApiErrorType> m_data;
};

} // namespace kestrio
