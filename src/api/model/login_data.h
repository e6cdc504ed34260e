/*
 * A plain value type holding what a log-in yields, compared over all its fields.
 */
#pragma once

#include "api/model/organisation.h"
#include "api/model/role.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

// The log-in answer that both strategies produce.
struct LoginData {
    QString userEmail;
    QString customerNumber;
    std::optional<api::Organisation> organisation;
    QList<api::Role> roles;
    // Unlike the customer number, the name may be absent.
    std::optional<QString> customerName;
    QString DID;

    // Roles must match in the same order.
    friend bool operator==(const LoginData &, const LoginData &) = default;
};

} // namespace kestrio
