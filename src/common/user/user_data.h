#pragma once

#include "common/user/organisation.h"
#include "common/user/role.h"
#include "platform/json/json_object.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrio {

// The logged-in user as the session file keeps it between runs.
struct UserData {
    QString email;
    QString customerNumber;
    std::optional<QString> customerName;
    std::optional<Organisation> organisation;
    std::optional<QList<Role>> roles;
    // The settings' "Demo Mode" switch: the cart does not send while it is on.
    bool prohibitOrder = false;
    // Logged in through a demonstration log-in: the next start enables demo mode again.
    std::optional<bool> demoUser;
    std::optional<QStringList> selectedShipToParties;

    // Allowed to re-order from the cart.
    [[nodiscard]] bool isCustomerUser() const;
    // Sees the laboratory details and documents of special gases.
    [[nodiscard]] bool isQelvoUser() const;

    // Every key always present, in declaration order, none written as null.
    [[nodiscard]] JsonObject toJson() const;
    // Compact UTF-8 text of toJson(): the content of the session file.
    [[nodiscard]] QByteArray toJsonText() const;
    // Keys by name, in any order, unknown keys ignored, an absent key reads as
    // null; "email" and "customerNumber" must be strings, "prohibitOrder" a flag.
    // Any value of another type makes the reading fail (none, *error says why).
    [[nodiscard]] static std::optional<UserData> fromJson(const JsonObject &json, QString *error = nullptr);
    // The text must be one JSON object read by the rules of fromJson.
    [[nodiscard]] static std::optional<UserData> fromJsonText(QByteArrayView utf8, QString *error = nullptr);

    [[nodiscard]] QString toString() const;

    friend bool operator==(const UserData &, const UserData &) = default;
};

} // namespace kestrio
