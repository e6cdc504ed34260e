#pragma once

#include "api/model/ship_to_party.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrio::api {

// The customer's sales organisation as the log-in answers it; `name` is the
// sales-organisation code that later calls send as "VKORG"/"vkorg".
struct Organisation {
    std::optional<QString> name;
    QList<ShipToParty> shipToParties;

    friend bool operator==(const Organisation &, const Organisation &) = default;
};

} // namespace kestrio::api
