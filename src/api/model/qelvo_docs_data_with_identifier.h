#pragma once

#include "api/model/qelvo_docs_data.h"
#include "api/model/qelvo_docs_identifier.h"

namespace kestrio {

// One entry of a batch answer.
struct QelvoDocsDataWithIdentifier {
    QelvoDocsIdentifier identifier;
    QelvoDocsData data;

    friend bool operator==(const QelvoDocsDataWithIdentifier &,
                           const QelvoDocsDataWithIdentifier &) = default;
};

} // namespace kestrio
