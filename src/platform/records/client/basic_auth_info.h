#pragma once

#include <QString>

namespace kestrio::records {

// The credentials of one basic scheme. Nothing in the program makes one.
template <class P> struct BasicAuthInfo {
    QString username;
    QString password;
};

} // namespace kestrio::records
