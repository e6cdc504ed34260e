#pragma once

#include "crm_common/api/api_result.h"
#include "platform/http/http_client.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "platform/records/registry.h"

#include <QCoroTask>
#include <QStringBuilder>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace crm_common {

// The security schemes that both CRM operations list for the interceptors.
inline QVariantList crmSecuritySchemes()
{
    const auto apiKey = [](const char *name, const char *keyName, const char *where) {
        return QVariantMap{{QStringLiteral("type"), QStringLiteral("apiKey")},
                           {QStringLiteral("name"), QString::fromLatin1(name)},
                           {QStringLiteral("keyName"), QString::fromLatin1(keyName)},
                           {QStringLiteral("where"), QString::fromLatin1(where)}};
    };
    return {apiKey("hapikey", "hapikey", "query"),
            QVariantMap{{QStringLiteral("type"), QStringLiteral("oauth2")}, {QStringLiteral("name"), QStringLiteral("oauth2")}},
            apiKey("private_apps", "private-app", "header"),
            apiKey("private_apps_legacy", "private-app-legacy", "header")};
}

// One CRM operation: POST the request model as JSON to path and read the
// answer as the response model. The caller's headers are copied as given.
// The client is held for the whole call, so the API object that started it
// may go away meanwhile.
template<class ResponseModel, class RequestModel, class P>
QCoro::Task<ApiResult<ResponseModel>> postOperation(std::shared_ptr<kestrio::HttpClient> client,
                                                     const kestrio::records::Registry<P> &registry, QString path,
                                                     QMap<QString, QString> headers, RequestModel request)
{
    kestrio::RequestOptions options(QStringLiteral("POST"), path);
    options.headers = std::move(headers);
    options.extra.insert(QStringLiteral("secure"), crmSecuritySchemes());
    options.contentType = QStringLiteral("application/json");

    const auto fail = [](kestrio::RequestOptions requestOptions, std::optional<kestrio::Response> response,
                         QString message) {
        kestrio::HttpError error;
        error.kind = kestrio::HttpErrorKind::other;
        error.requestOptions = std::move(requestOptions);
        error.response = std::move(response);
        error.message = std::move(message);
        return error;
    };

    const kestrio::records::Result<kestrio::JsonValue> body = registry.serialize(request);
    if (!body)
        co_return fail(client->resolveOptions(options), std::nullopt,
                       QStringLiteral("the request could not be written: ") % body.error().toString());

    const kestrio::HttpResult result = co_await client->request(options, kestrio::JsonWriter::write(body.value()));
    if (!result.isOk())
        co_return result.error();
    const kestrio::Response &response = result.response();

    if (response.data.isEmpty())
        co_return fail(response.requestOptions, response, QStringLiteral("the answer has no body"));
    const kestrio::JsonParseResult json = kestrio::JsonReader::parse(response.data);
    if (!json.ok())
        co_return fail(response.requestOptions, response, QStringLiteral("the answer is no JSON: ") % json.error);
    kestrio::records::Result<ResponseModel> model = registry.template deserialize<ResponseModel>(*json.value);
    if (!model)
        co_return fail(response.requestOptions, response,
                       QStringLiteral("the answer could not be read: ") % model.error().toString());
    co_return ApiResponse<ResponseModel>{std::move(model).value(), response};
}

} // namespace crm_common
