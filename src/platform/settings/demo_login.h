#pragma once

#include <QString>

namespace kestrio {

// One demonstration log-in: typing exactly these three values logs in to the
// built-in sample data. The password is a secret: never shown or logged.
struct DemoLogin {
    QString email;
    QString customerNumber;
    QString password;

    // A log-in with an empty field is switched off and matches nothing, so
    // that empty log-in fields never count as a demonstration log-in.
    [[nodiscard]] bool isSet() const
    {
        return !email.isEmpty() && !customerNumber.isEmpty() && !password.isEmpty();
    }
    [[nodiscard]] bool matches(const QString &typedEmail, const QString &typedCustomerNumber,
                               const QString &typedPassword) const
    {
        return isSet() && typedEmail == email && typedCustomerNumber == customerNumber
               && typedPassword == password;
    }

    friend bool operator==(const DemoLogin &, const DemoLogin &) = default;
};

} // namespace kestrio
