#pragma once

#include "crm_deals_api/model/simple_public_object.h"
#include "crm_deals_api/model/simple_public_object_input_for_create.h"
#include "crm_deals_api/package.h"
#include "platform/http/http_client.h"
#include "platform/records/client/record_result.h"
#include "platform/records/registry.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

#include <memory>

namespace crm_deals_api {

// The operation of this package that the program uses: the deal creation.
// Keeps no state between calls; calls may overlap.
class BasicApi {
public:
    BasicApi(std::shared_ptr<kestrio::HttpClient> client,
             const kestrio::records::Registry<Package> &serializers);

    // POST "/crm/v3/objects/deals" with the request as its JSON body and the
    // caller's headers, copied. Completes with the answer read as
    // SimplePublicObject, or with the HTTP client's error (kind other when the
    // request cannot be written or the answer cannot be read).
    [[nodiscard]] QCoro::Task<kestrio::records::RecordResult<SimplePublicObject>>
    postCrmV3ObjectsDealsCreate(QMap<QString, QString> headers,
                                SimplePublicObjectInputForCreate request) const;

private:
    std::shared_ptr<kestrio::HttpClient> m_client;
    const kestrio::records::Registry<Package> *m_serializers;
};

} // namespace crm_deals_api
