/*
 * Sends each backend operation the same way: each method passes its fixed path and request to the
 * local post helper. That helper works out the effect from the path and hands everything to
 * postRecord, along with an empty map and an empty list. isReadOnly keeps the fixed set of
 * read-only paths. operationOptions builds POST JSON options and lets the transport repeat only
 * those paths. The barcodes operation also has an Answer variant, which goes through
 * postRecordForAnswer and returns the response without decoding it.
 */
#include "ostrel_api/api/default_api.h"

#include "platform/http/http_client.h"
#include "platform/records/client/record_operation.h"

#include <QStringList>
#include <QVariantList>

namespace ostrel_api {

namespace {

using kestrio::HttpClient;
using kestrio::HttpResult;
using kestrio::RequestOptions;

using kestrio::records::OperationEffect;

// Goes through isReadOnly, so login.mob gives readOnly while create.mob, or any path missing from
// the list, gives changesData.
OperationEffect effectOf(const QString &path)
{
    return DefaultApi::isReadOnly(path) ? OperationEffect::readOnly : OperationEffect::changesData;
}

// The client and registry are copied into the frame: the call completes even
// when the DefaultApi that started it is gone. No backend operation declares a
// security scheme: the "secure" list is empty.
template <class Answer, class Request>
QCoro::Task<TypedResult<Answer>> post(std::shared_ptr<HttpClient> client, const Serializers *serializers,
                                      QString path, Request request)
{
    // Computed before path is moved into postRecord; reading path after the move would see a
    // moved-from string.
    const OperationEffect effect = effectOf(path);
    return kestrio::records::postRecord<Answer>(std::move(client), *serializers, std::move(path),
                                                QMap<QString, QString>(), QVariantList(), std::move(request),
                                                effect);
}

} // namespace

// Only the address of serializers is kept, so that object must outlive this DefaultApi; the client
// is shared, not owned alone.
DefaultApi::DefaultApi(std::shared_ptr<HttpClient> client, const Serializers &serializers)
    : m_client(std::move(client))
    , m_serializers(&serializers)
{
}

bool DefaultApi::isReadOnly(const QString &path)
{
    // The order (create.mob) and the status change (change_barcode.mob) are
    // not among them.
    static const QStringList readOnly{
        QStringLiteral("/o/EOrder-portlet/login.mob"),
        QStringLiteral("/o/EOrder-portlet/barcodes.mob"),
        QStringLiteral("/o/EOrder-portlet/qelvodocs.mob"),
        QStringLiteral("/o/EOrder-portlet/qelvodocs_batch.mob"),
        QStringLiteral("/o/EOrder-portlet/document.mob"),
    };
    // An exact, case-sensitive match: a path with a trailing slash or a query string counts as
    // changing data.
    return readOnly.contains(path);
}

RequestOptions DefaultApi::operationOptions(const QString &path)
{
    RequestOptions options;
    options.method = QStringLiteral("POST");
    options.path = path;
    // A change sent twice would take effect twice, so only read-only paths are marked repeatable.
    options.repeatable = isReadOnly(path);
    options.extra.insert(QStringLiteral("secure"), QVariantList());
    options.contentType = QStringLiteral("application/json");
    return options;
}

QCoro::Task<TypedResult<OEOrderPortletLoginMobPost200Response>>
DefaultApi::oEOrderPortletLoginMobPost(OEOrderPortletLoginMobPostRequest request) const
{
    // login.mob is in the read-only list, so this call is readOnly and may be repeated by the
    // transport.
    return post<OEOrderPortletLoginMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/login.mob"), std::move(request));
}

QCoro::Task<TypedResult<OEOrderPortletBarcodesMobPost200Response>>
DefaultApi::oEOrderPortletBarcodesMobPost(OEOrderPortletBarcodesMobPostRequest request) const
{
    return post<OEOrderPortletBarcodesMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/barcodes.mob"), std::move(request));
}

QCoro::Task<HttpResult>
DefaultApi::oEOrderPortletBarcodesMobPostAnswer(OEOrderPortletBarcodesMobPostRequest request) const
{
    // Named once so that the request and effectOf see the same path; it is not moved, so both uses
    // stay valid.
    const QString path = QStringLiteral("/o/EOrder-portlet/barcodes.mob");
    return kestrio::records::postRecordForAnswer(m_client, *m_serializers, path, QMap<QString, QString>(),
                                                 QVariantList(), std::move(request), effectOf(path));
}

QCoro::Task<TypedResult<OEOrderPortletChangeBarcodeMobPost200Response>>
DefaultApi::oEOrderPortletChangeBarcodeMobPost(OEOrderPortletChangeBarcodeMobPostRequest request) const
{
    // change_barcode.mob is not in the read-only list, so this call counts as changing data and is
    // not repeatable.
    return post<OEOrderPortletChangeBarcodeMobPost200Response>(
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/change_barcode.mob"), std::move(request));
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
        m_client, m_serializers, QStringLiteral("/o/EOrder-portlet/qelvodocs_batch.mob"), std::move(request));
}

} // namespace ostrel_api
