#pragma once

#include <QString>

namespace ostrel_api {

// Credentials of an HTTP basic scheme. The backend declares none, so no value
// of it is ever made.
struct BasicAuthInfo {
    QString username;
    QString password;
};

} // namespace ostrel_api
