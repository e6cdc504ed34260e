#pragma once

#include "ostrel_api/api/typed_result.h"
#include "ostrel_api/serializers.h"
#include "platform/http/http_result.h"

#include <QCoroTask>

#include <memory>

namespace kestrio {
class HttpClient;
}

namespace ostrel_api {

// One method per record operation of the ordering backend: POST the request
// record as JSON, decode the answer record. Keeps no state between calls, so
// calls may overlap.
class DefaultApi {
public:
    DefaultApi(std::shared_ptr<kestrio::HttpClient> client, const Serializers &serializers);

    [[nodiscard]] QCoro::Task<TypedResult<OEOrderPortletLoginMobPost200Response>>
    oEOrderPortletLoginMobPost(OEOrderPortletLoginMobPostRequest request) const;
    [[nodiscard]] QCoro::Task<TypedResult<OEOrderPortletBarcodesMobPost200Response>>
    oEOrderPortletBarcodesMobPost(OEOrderPortletBarcodesMobPostRequest request) const;
    // The same operation's answer as received, for a caller that reads the
    // (possibly very large) body in its own way.
    [[nodiscard]] QCoro::Task<kestrio::HttpResult>
    oEOrderPortletBarcodesMobPostAnswer(OEOrderPortletBarcodesMobPostRequest request) const;
    [[nodiscard]] QCoro::Task<TypedResult<OEOrderPortletChangeBarcodeMobPost200Response>>
    oEOrderPortletChangeBarcodeMobPost(OEOrderPortletChangeBarcodeMobPostRequest request) const;
    [[nodiscard]] QCoro::Task<TypedResult<OEOrderPortletCreateMobPost200Response>>
    oEOrderPortletCreateMobPost(OEOrderPortletCreateMobPostRequest request) const;
    [[nodiscard]] QCoro::Task<TypedResult<OEOrderPortletQelvodocsMobPost200Response>>
    oEOrderPortletQelvodocsMobPost(OEOrderPortletQelvodocsMobPostRequest request) const;
    [[nodiscard]] QCoro::Task<TypedResult<OEOrderPortletQelvodocsBatchMobPost200Response>>
    oEOrderPortletQelvodocsBatchMobPost(OEOrderPortletQelvodocsBatchMobPostRequest request) const;

    // The options every operation sends: POST, JSON, no headers of its own and
    // an empty "secure" list (no operation declares a security scheme);
    // repeatable by the transport only when the operation is read-only.
    [[nodiscard]] static kestrio::RequestOptions operationOptions(const QString &path);
    // Whether the operation at that path changes nothing on the backend, so
    // that sending it twice does no harm.
    [[nodiscard]] static bool isReadOnly(const QString &path);

private:
    std::shared_ptr<kestrio::HttpClient> m_client;
    const Serializers *m_serializers;
};

} // namespace ostrel_api
