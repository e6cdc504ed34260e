#pragma once

#include <QHashFunctions>
#include <QString>

namespace kestrio {

// One product whose documents are wanted; sgUnique is "" when the product has
// no special-gas identifier, so "" and none never mix.
struct DocumentationRequest {
    QString materialNumber;
    QString sgUnique;

    friend bool operator==(const DocumentationRequest &, const DocumentationRequest &) = default;
};

[[nodiscard]] inline size_t qHash(const DocumentationRequest &request, size_t seed = 0) noexcept
{
    return qHash(request.materialNumber, seed) ^ qHash(request.sgUnique, seed);
}

} // namespace kestrio
