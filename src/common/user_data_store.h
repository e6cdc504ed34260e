#pragma once

#include "common/user/user_data.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kestrio {

// Where the current user is kept between runs. The log-in's session store is one;
// the holder of the current user saves through this, so that it needs no log-in.
class UserDataStore {
public:
    virtual ~UserDataStore() = default;
    // Rewrites the stored user whole. None on success, else why it failed.
    virtual QCoro::Task<std::optional<QString>> saveUserData(UserData user) = 0;
};

} // namespace kestrio
