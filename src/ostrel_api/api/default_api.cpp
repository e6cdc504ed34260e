#include "ostrel_api/api/default_api.h"

#include "platform/http/http_client.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

#include <QVariantList>

namespace ostrel_api {

namespace {

using kestrio::HttpClient;
using kestrio::HttpError;
using kestrio::HttpErrorKind;
using kestrio::HttpResult;
using kestrio::RequestOptions;

// The client and registry are copied into the frame: the call completes even
// when the DefaultApi that started it is gone.
template<class Answer, class Request>
QCoro::Task<TypedResult<Answer>> post(std::shared_ptr<HttpClient> client,
                                      const Serializers *serializers, QString path, Request request)
{
    const RequestOptions options = DefaultApi::operationOptions(path);

    const kestrio::records::Result<kestrio::JsonValue> body = serializers->serialize(request);
    if (!body) {
        HttpError error;
        error.kind = HttpErrorKind::other;
        error.requestOptions = client->resolveOptions(options);
        error.message = body.error().toString();
        co_return error;
    }

    const HttpResult result =
        co_await client->request(options, kestrio::JsonWriter::write(body.value()));
    if (!result.isOk())
        co_return result.error();

    const kestrio::Response &response = result.response();
    const auto unreadable = [&response](const QString &message) {
        HttpError error;
        error.kind = HttpErrorKind::other;
        error.requestOptions = response.requestOptions;
        error.response = response;
        error.message = message;
        return error;
    };
    if (response.data.isEmpty())
        co_return unreadable(QStringLiteral("The answer has no body"));
    const kestrio::JsonParseResult parsed = kestrio::JsonReader::parse(response.data);
    if (!parsed.ok())
        co_return unreadable(QStringLiteral("The answer is not JSON: ") % parsed.error);
    kestrio::records::Result<Answer> decoded = serializers->template deserialize<Answer>(*parsed.value);
    if (!decoded)
        co_return unreadable(decoded.error().toString());

    TypedResponse<Answer> typed{std::move(decoded).value(),
                                response.headers,
                                response.isRedirect,
                                response.requestOptions,
                                response.redirects,
                                response.statusCode,
                                response.statusMessage,
                                response.extra};
    co_return typed;
}

} // namespace

DefaultApi::DefaultApi(std::shared_ptr<HttpClient> client, const Serializers &serializers)
    : m_client(std::move(client)), m_serializers(&serializers)
{
}

RequestOptions DefaultApi::operationOptions(const QString &path)
{
    RequestOptions options;
    options.method = QStringLiteral("POST");
    options.path = path;
    options.extra.insert(QStringLiteral("secure"), QVariantList());
    options.contentType = QStringLiteral("application/json");
    return options;
}

QCoro::Task<TypedResult<OEOrderPortletLoginMobPost200Response>>
DefaultApi::oEOrderPortletLoginMobPost(OEOrderPortletLoginMobPostRequest request) const
{
    return post<OEOrderPortletLoginMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/login.mob"), std::move(request));
}

QCoro::Task<TypedResult<OEOrderPortletBarcodesMobPost200Response>>
DefaultApi::oEOrderPortletBarcodesMobPost(OEOrderPortletBarcodesMobPostRequest request) const
{
    return post<OEOrderPortletBarcodesMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/barcodes.mob"), std::move(request));
}

QCoro::Task<TypedResult<OEOrderPortletChangeBarcodeMobPost200Response>>
DefaultApi::oEOrderPortletChangeBarcodeMobPost(OEOrderPortletChangeBarcodeMobPostRequest request) const
{
    return post<OEOrderPortletChangeBarcodeMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/change_barcode.mob"),
        std::move(request));
}

QCoro::Task<TypedResult<OEOrderPortletCreateMobPost200Response>>
DefaultApi::oEOrderPortletCreateMobPost(OEOrderPortletCreateMobPostRequest request) const
{
    return post<OEOrderPortletCreateMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/create.mob"), std::move(request));
}

QCoro::Task<TypedResult<OEOrderPortletQelvodocsMobPost200Response>>
DefaultApi::oEOrderPortletQelvodocsMobPost(OEOrderPortletQelvodocsMobPostRequest request) const
{
    return post<OEOrderPortletQelvodocsMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/qelvodocs.mob"), std::move(request));
}

QCoro::Task<TypedResult<OEOrderPortletQelvodocsBatchMobPost200Response>>
DefaultApi::oEOrderPortletQelvodocsBatchMobPost(OEOrderPortletQelvodocsBatchMobPostRequest request) const
{
    return post<OEOrderPortletQelvodocsBatchMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/qelvodocs_batch.mob"),
        std::move(request));
}

} // namespace ostrel_api
