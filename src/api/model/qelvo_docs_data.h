#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// The four documents of one product, each a display name and a reference (a
// web address or a backend file reference).
struct QelvoDocsData {
    std::optional<QString> coaName;
    std::optional<QString> coa;
    std::optional<QString> sdsName;
    std::optional<QString> sds;
    std::optional<QString> isoName;
    std::optional<QString> iso;
    std::optional<QString> tdsName;
    std::optional<QString> tds;

    friend bool operator==(const QelvoDocsData &, const QelvoDocsData &) = default;
};

} // namespace kestrio
