/*
 * Writes a document identifier as a JSON object under the backend's two key names.
 */
#include "api/model/qelvo_docs_identifier.h"

namespace kestrio {

JsonObject QelvoDocsIdentifier::toJson() const
{
    return JsonObject{
        {QStringLiteral("MATNUM"), materialNumber},
        {QStringLiteral("SG_UNIQUE"), sgUnique},
    };
}

} // namespace kestrio
