#pragma once

#include "common/user/user_data.h"

#include <QString>

#include <optional>

namespace kestrio {

// Reading the session file: the stored user, or that there is no file, or why
// it could not be read.
struct StoredUserResult {
    std::optional<UserData> userData;
    bool missing = false;
    QString error;

    [[nodiscard]] bool ok() const { return userData.has_value(); }
};

} // namespace kestrio
