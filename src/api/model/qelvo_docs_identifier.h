#pragma once

#include "platform/json/json_object.h"

#include <QHashFunctions>
#include <QString>

namespace kestrio {

// Which product's documents are asked for; sgUnique is "" for a product
// without a special-gas identifier.
struct QelvoDocsIdentifier {
    QString materialNumber;
    QString sgUnique;

    // {"MATNUM": ..., "SG_UNIQUE": ...}
    [[nodiscard]] JsonObject toJson() const;

    friend bool operator==(const QelvoDocsIdentifier &, const QelvoDocsIdentifier &) = default;
    // A hidden friend: found by argument lookup only, so it never hides
    // Qt's own qHash overloads inside this namespace.
    friend size_t qHash(const QelvoDocsIdentifier &identifier, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, identifier.materialNumber, identifier.sgUnique);
    }
};

} // namespace kestrio
