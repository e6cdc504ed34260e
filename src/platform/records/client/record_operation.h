#pragma once

#include "platform/http/http_client.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "platform/records/client/record_result.h"
#include "platform/records/registry.h"

#include <QCoroTask>
#include <QStringBuilder>
#include <QVariantList>

#include <memory>

namespace kestrio::records {

// One operation of a generated client: POST the request model as JSON to
// path and read the answer as the response model. The caller's headers are
// copied as given; `secure` lists the security schemes for the interceptors.
// The client is held for the whole call, so the API object that started it
// may go away meanwhile.
template<class ResponseModel, class RequestModel, class P>
QCoro::Task<RecordResult<ResponseModel>> postRecord(std::shared_ptr<HttpClient> client, const Registry<P> &registry,
                                                    QString path, QMap<QString, QString> headers,
                                                    QVariantList secure, RequestModel request)
{
    RequestOptions options(QStringLiteral("POST"), path);
    options.headers = std::move(headers);
    options.extra.insert(QStringLiteral("secure"), std::move(secure));
    options.contentType = QStringLiteral("application/json");

    const auto fail = [](RequestOptions requestOptions, std::optional<Response> response,
                         QString message) {
        HttpError error;
        error.kind = HttpErrorKind::other;
        error.requestOptions = std::move(requestOptions);
        error.response = std::move(response);
        error.message = std::move(message);
        return error;
    };

    const Result<JsonValue> body = registry.serialize(request);
    if (!body)
        co_return fail(client->resolveOptions(options), std::nullopt,
                       QStringLiteral("the request could not be written: ") % body.error().toString());

    const HttpResult result = co_await client->request(options, JsonWriter::write(body.value()));
    if (!result.isOk())
        co_return result.error();
    const Response &response = result.response();

    if (response.data.isEmpty())
        co_return fail(response.requestOptions, response, QStringLiteral("the answer has no body"));
    const JsonParseResult json = JsonReader::parse(response.data);
    if (!json.ok())
        co_return fail(response.requestOptions, response, QStringLiteral("the answer is no JSON: ") % json.error);
    Result<ResponseModel> model = registry.template deserialize<ResponseModel>(*json.value);
    if (!model)
        co_return fail(response.requestOptions, response,
                       QStringLiteral("the answer could not be read: ") % model.error().toString());
    co_return RecordResponse<ResponseModel>{std::move(model).value(), response};
}

} // namespace kestrio::records
