#pragma once

#include "crm_contacts_api/model/collection_response_with_total_simple_public_object_forward_paging.h"
#include "crm_contacts_api/model/public_object_search_request.h"
#include "crm_contacts_api/package.h"
#include "platform/http/http_client.h"
#include "platform/records/client/record_result.h"
#include "platform/records/registry.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

#include <memory>

namespace crm_contacts_api {

// The operation of this package that the program uses: the contact search.
// Keeps no state between calls; calls may overlap.
class SearchApi {
public:
    SearchApi(std::shared_ptr<kestrio::HttpClient> client,
              const kestrio::records::Registry<Package> &serializers);

    // POST "/crm/v3/objects/contacts/search" with the request as its JSON body and the
    // caller's headers, copied. Completes with the answer read as
    // CollectionResponseWithTotalSimplePublicObjectForwardPaging, or with the HTTP client's error (kind other
    // when the request cannot be written or the answer cannot be read).
    [[nodiscard]] QCoro::Task<
        kestrio::records::RecordResult<CollectionResponseWithTotalSimplePublicObjectForwardPaging>>
    postCrmV3ObjectsContactsSearchDoSearch(QMap<QString, QString> headers,
                                           PublicObjectSearchRequest request) const;

private:
    std::shared_ptr<kestrio::HttpClient> m_client;
    const kestrio::records::Registry<Package> *m_serializers;
};

} // namespace crm_contacts_api
