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

// An answer that arrived but cannot be used: an error of kind other that
// keeps the response.
inline HttpError unusableAnswer(const Response &response, QString message)
{
    HttpError error;
    error.kind = HttpErrorKind::other;
    error.requestOptions = response.requestOptions;
    error.response = response;
    error.receivedStatus = response.statusCode;
    error.message = std::move(message);
    return error;
}

// What an operation does on the server. Only an operation that changes
// nothing may be sent again by the transport after a dropped connection.
enum class OperationEffect { changesData, readOnly };

// One operation of a client package up to its answer: POST the request
// model as JSON to path; the answer as received, an empty body being an
// error. The caller's headers are copied as given; `secure` lists the
// security schemes for the interceptors. The client is held for the whole
// call, so the API object that started it may go away meanwhile.
template <class RequestModel, class P>
QCoro::Task<HttpResult> postRecordForAnswer(std::shared_ptr<HttpClient> client, const Registry<P> &registry,
                                            QString path, QMap<QString, QString> headers, QVariantList secure,
                                            RequestModel request,
                                            OperationEffect effect = OperationEffect::changesData)
{
    RequestOptions options(QStringLiteral("POST"), path);
    options.repeatable = effect == OperationEffect::readOnly;
    options.headers = std::move(headers);
    options.extra.insert(QStringLiteral("secure"), std::move(secure));
    options.contentType = QStringLiteral("application/json");

    const Result<JsonValue> body = registry.serialize(request);
    if (!body) {
        HttpError error;
        error.kind = HttpErrorKind::other;
        error.requestOptions = client->resolveOptions(options);
        error.message = QStringLiteral("the request could not be written: ") % body.error().toString();
        co_return error;
    }

    HttpResult result = co_await client->request(options, JsonWriter::write(body.value()));
    if (result.isOk() && result.response().data.isEmpty())
        co_return unusableAnswer(result.response(), QStringLiteral("the answer has no body"));
    co_return result;
}

// One whole operation of a client package: as postRecordForAnswer, and the
// answer read as the response model.
template <class ResponseModel, class RequestModel, class P>
QCoro::Task<RecordResult<ResponseModel>>
postRecord(std::shared_ptr<HttpClient> client, const Registry<P> &registry, QString path,
           QMap<QString, QString> headers, QVariantList secure, RequestModel request,
           OperationEffect effect = OperationEffect::changesData)
{
    const HttpResult result =
        co_await postRecordForAnswer(std::move(client), registry, std::move(path), std::move(headers),
                                     std::move(secure), std::move(request), effect);
    if (!result.isOk())
        co_return result.error();
    const Response &response = result.response();
    const JsonParseResult json = JsonReader::parse(response.data);
    if (!json.ok())
        co_return unusableAnswer(response, QStringLiteral("the answer is no JSON: ") % json.error);
    Result<ResponseModel> model = registry.template deserialize<ResponseModel>(*json.value);
    if (!model)
        co_return unusableAnswer(response,
                                 QStringLiteral("the answer could not be read: ") % model.error().toString());
    co_return RecordResponse<ResponseModel>{std::move(model).value(), response};
}

} // namespace kestrio::records
