#pragma once

#include <QString>

namespace crm_common {

// The credentials of one basic scheme. Nothing in the program makes one.
template<class P>
struct BasicAuthInfo {
    QString username;
    QString password;
};

} // namespace crm_common
