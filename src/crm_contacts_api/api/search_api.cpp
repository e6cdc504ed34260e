/*
 * Sends the contact search as one POST through the shared crm_common helper, holding the shared
 * HTTP client and a pointer to the package's serializer registry.
 */
#include "crm_contacts_api/api/search_api.h"

#include "crm_common/api/post_operation.h"

namespace crm_contacts_api {

// Stores the registry's address, not a copy, so the registry must outlive this object.
SearchApi::SearchApi(std::shared_ptr<kestrio::HttpClient> client,
                     const kestrio::records::Registry<Package> &serializers)
    : m_client(std::move(client))
    , m_serializers(&serializers)
{
}

// Passes readOnly as the effect, where the deal creation passes changesData.
QCoro::Task<kestrio::records::RecordResult<CollectionResponseWithTotalSimplePublicObjectForwardPaging>>
SearchApi::postCrmV3ObjectsContactsSearchDoSearch(QMap<QString, QString> headers,
                                                  PublicObjectSearchRequest request) const
{
    // The task must not touch this object after it suspends: it gets copies.
    return crm_common::postOperation<CollectionResponseWithTotalSimplePublicObjectForwardPaging>(
        m_client, *m_serializers, QStringLiteral("/crm/v3/objects/contacts/search"), std::move(headers),
        std::move(request), kestrio::records::OperationEffect::readOnly);
}

} // namespace crm_contacts_api
