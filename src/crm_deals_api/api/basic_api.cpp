/*
 * Creates a deal as one POST through the shared crm_common helper, keeping the shared client and a
 * pointer to the package's serializer registry.
 */
#include "crm_deals_api/api/basic_api.h"

#include "crm_common/api/post_operation.h"

namespace crm_deals_api {

// Stores the registry's address, so the registry must outlive this object.
BasicApi::BasicApi(std::shared_ptr<kestrio::HttpClient> client,
                   const kestrio::records::Registry<Package> &serializers)
    : m_client(std::move(client))
    , m_serializers(&serializers)
{
}

// Passes changesData, where the contact search passes readOnly.
QCoro::Task<kestrio::records::RecordResult<SimplePublicObject>>
BasicApi::postCrmV3ObjectsDealsCreate(QMap<QString, QString> headers,
                                      SimplePublicObjectInputForCreate request) const
{
    // The task must not touch this object after it suspends: it gets copies.
    return crm_common::postOperation<SimplePublicObject>(
        m_client, *m_serializers, QStringLiteral("/crm/v3/objects/deals"), std::move(headers),
        std::move(request), kestrio::records::OperationEffect::changesData);
}

} // namespace crm_deals_api
