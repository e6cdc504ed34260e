/*
 * Carries out each ApiStrategy call against the ordering backend through the generated ostrel_api
 * client, and sends quote requests through the CRM sender. Every backend call first checks
 * m_backendAllowed, which is set once in the constructor from the base URL. When it is off, the
 * call returns an unknown failure without sending anything; downloadPdf checks it only on the
 * backend road, and request never checks it. Each request is built with a generated make builder
 * and awaited, and any HTTP failure goes through LiveErrorMapping into the result type. The
 * constructor relies on declaration order: m_api is built from m_backendClient, which is built
 * from m_options.
 */
#include "api/strategies/live/live_strategy.h"

#include "api/strategies/live/deliveries_answer_reader.h"
#include "api/strategies/live/document_save.h"
#include "api/strategies/live/live_error_mapping.h"
#include "api/strategies/pdf_direct_download.h"
#include "ostrel_api/ostrel_api.h"
#include "platform/async/on_worker_thread.h"
#include "platform/http/http_client.h"
#include "platform/http/service_location.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "platform/records/client/record_operation.h"

#include <QHostAddress>

namespace kestrio {

using namespace ostrel_api;

namespace {

// Builds the one shared client that every call through m_api uses. The backend PDF download does
// not use it; it makes its own.
std::shared_ptr<HttpClient> makeBackendClient(const LiveStrategy::Options &live)
{
    BaseOptions options;
    options.baseUrl = live.backendBaseUrl;
    options.connectTimeout = live.connectTimeout;
    options.receiveTimeout = live.receiveTimeout;
    return std::make_shared<HttpClient>(options);
}

// An empty reference means the product has no such document.
std::optional<QString> reference(const std::optional<QString> &value)
{
    // Maps a missing and an empty reference alike to nullopt, so callers only test whether a value
    // is there.
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
}

// Works for the single answer and the batch entries alike, since both expose the same four name
// and reference pairs. The names pass through unchanged; only the references are normalised.
template <class Docs> QelvoDocsData docsDataOf(const Docs &docs)
{
    return QelvoDocsData{docs->COA_NAME, reference(docs->COA), docs->SDS_NAME, reference(docs->SDS),
                         docs->ISO_NAME, reference(docs->ISO), docs->TDS_NAME, reference(docs->TDS)};
}

// Precondition: answer->customernumber and answer->DID are set, because both are dereferenced
// here; login checks them before calling. Missing organisations, ship-to parties or roles become
// empty lists.
LoginData toLoginData(const OEOrderPortletLoginMobPost200Response &answer, const QString &email)
{
    LoginData data;
    data.userEmail = email;
    data.customerNumber = *answer->customernumber;
    const auto organisations =
        answer->organisations.value_or(QList<OEOrderPortletLoginMobPost200ResponseOrganisationsInner>());
    // Only the first sales organisation counts.
    if (!organisations.isEmpty()) {
        const auto &first = organisations.constFirst();
        api::Organisation organisation;
        organisation.name = first->organisation;
        const auto parties = first->shipToParties.value_or(
            QList<OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInner>());
        for (const auto &party : parties) {
            organisation.shipToParties.append(api::ShipToParty{party->name1, party->name2, party->street,
                                                               party->housenum, party->postcode, party->city,
                                                               party->shipTo});
        }
        // With no organisation in the answer, data.organisation keeps its default.
        data.organisation = organisation;
    }
    for (const QString &role : answer->roles.value_or(QList<QString>()))
        data.roles.append(api::Role{role});
    data.customerName = answer->customername;
    data.DID = *answer->DID;
    return data;
}

} // namespace

LiveStrategy::LiveStrategy(Options options)
    : m_options(std::move(options))
    , m_backendAllowed(isAllowedBaseUrl(m_options.backendBaseUrl, m_options.allowLoopbackHttp))
    , m_backendClient(makeBackendClient(m_options))
    , m_api(OstrelApi(m_backendClient).getDefaultApi())
    , m_crm(std::make_unique<CrmRequestSender>(m_options.crm))
{
    // A refused location does not stop construction. It is only logged here, and each backend call
    // then fails with unknown.
    if (!m_backendAllowed)
        qWarning().noquote() << "Backend location refused:"
                             << ServiceLocation::refusal(m_options.backendBaseUrl,
                                                         m_options.allowLoopbackHttp);
}

LiveStrategy::~LiveStrategy() = default;

bool LiveStrategy::isAllowedBaseUrl(const QUrl &url, bool allowLoopbackHttp)
{
    return ServiceLocation::isAllowed(url, allowLoopbackHttp);
}

// A refused backend fails with unknown before any request is sent. An HTTP failure is mapped with
// the log-in rules, so 401 or 403 becomes userInput rather than forbidden.
QCoro::Task<LoginResult> LiveStrategy::login(QString customerNumber, QString email, QString password)
{
    if (!m_backendAllowed)
        co_return LoginResult::failure(ApiErrorType::unknown);
    const auto request = OEOrderPortletLoginMobPostRequest::make([&](auto &b) {
        b->useremail = email;
        b->customernumber = customerNumber;
        b->password = password;
    });
    const auto result = co_await m_api.oEOrderPortletLoginMobPost(request.value());
    if (!result.isOk())
        co_return LoginResult::failure(LiveErrorMapping::forLogin(result.error()));
    const auto &answer = result.value().data;
    // An empty identifier is as good as none: it must never be stored.
    if (!answer->DID || answer->DID->isEmpty() || !answer->customernumber)
        co_return LoginResult::failure(ApiErrorType::unknown);
    // Only the user's email comes from the input; everything else in the log-in data comes from
    // the answer.
    co_return LoginResult::ok(toLoginData(answer, email));
}

// locale and shipTo go into the request as optional fields, while did and vkorg are always set.
QCoro::Task<DeliveryResult> LiveStrategy::deliveries(QString did, std::optional<QString> locale,
                                                     std::optional<QString> shipTo, QString vkorg)
{
    if (!m_backendAllowed)
        co_return DeliveryResult::failure(ApiErrorType::unknown);
    const auto request = OEOrderPortletBarcodesMobPostRequest::make([&](auto &b) {
        b->LOCALE = locale;
        b->DID = did;
        b->VKORG = vkorg;
        b->SHIPTO = shipTo;
    });
    // Read in one pass straight into elements, on a worker thread: a large
    // customer's answer holds tens of thousands of deliveries.
    const HttpResult result = co_await m_api.oEOrderPortletBarcodesMobPostAnswer(request.value());
    if (!result.isOk())
        co_return DeliveryResult::failure(LiveErrorMapping::forOperation(result.error()));
    // The task is made apart from its co_await: g++ 12 destroys a temporary
    // of the awaited expression (here the work) twice.
    QCoro::Task<DeliveriesAnswer> reading =
        onWorkerThread([body = result.response().data] { return DeliveriesAnswerReader::read(body); });
    DeliveriesAnswer answer = co_await std::move(reading);
    // An answer that arrived but cannot be used is turned into an HttpError through
    // records::unusableAnswer, keeping the response, and is then mapped like any other operation
    // failure. notJson only picks the wording of the message.
    if (!answer.elements) {
        const QString message = answer.notJson ? QStringLiteral("the answer is no JSON: ")
                                               : QStringLiteral("the answer could not be read: ");
        co_return DeliveryResult::failure(LiveErrorMapping::forOperation(
            records::unusableAnswer(result.response(), message % answer.error)));
    }
    DeliveryData data;
    // The elements are moved out, so the possibly huge list is not copied into the result.
    data.elements = std::move(*answer.elements);
    co_return DeliveryResult::ok(data);
}

QCoro::Task<BarcodeStatusResult> LiveStrategy::updateBarcodeStatus(QString barcode, int fillingStatus,
                                                                   QString did, int inUseStatus,
                                                                   QString shipTo, QString vkorg)
{
    // Unlike the other calls, this refusal carries a text as well as the error type.
    if (!m_backendAllowed)
        co_return BarcodeStatusResult::failure(ApiErrorType::unknown,
                                               QStringLiteral("the backend location is not allowed"));
    const auto request = OEOrderPortletChangeBarcodeMobPostRequest::make([&](auto &b) {
        b->barcodeStatus = fillingStatus;
        b->inUseStatus = inUseStatus;
        b->BARCODE = barcode;
        b->DID = did;
        b->vkorg = vkorg;
        b->shipTo = shipTo;
    });
    const auto result = co_await m_api.oEOrderPortletChangeBarcodeMobPost(request.value());
    if (!result.isOk())
        co_return BarcodeStatusResult::failure(LiveErrorMapping::forOperation(result.error()));
    const auto &answer = result.value().data;
    // All four status fields must be present, though only the two current ones are returned; if
    // any one is missing, the call counts as a server error.
    if (!answer->currentStatus || !answer->previousStatus || !answer->currentInUseStatus
        || !answer->previousInUseStatus)
        co_return BarcodeStatusResult::failure(ApiErrorType::server);
    co_return BarcodeStatusResult::ok(BarcodeStatusData{*answer->currentStatus, *answer->currentInUseStatus});
}

QCoro::Task<QelvoDocsResult> LiveStrategy::qelvoDocs(QString materialNumber, QString sgUnique, QString did)
{
    if (!m_backendAllowed)
        co_return QelvoDocsResult::failure(ApiErrorType::unknown);
    const auto request = OEOrderPortletQelvodocsMobPostRequest::make([&](auto &b) {
        b->DID = did;
        b->MATNUM = materialNumber;
        b->SG_UNIQUE = sgUnique;
    });
    const auto result = co_await m_api.oEOrderPortletQelvodocsMobPost(request.value());
    if (!result.isOk())
        co_return QelvoDocsResult::failure(LiveErrorMapping::forOperation(result.error()));
    // The answer is used as it stands: a missing reference becomes nullopt in docsDataOf, and
    // nothing makes the call fail.
    co_return QelvoDocsResult::ok(docsDataOf(result.value().data));
}

QCoro::Task<QelvoDocsBatchResult> LiveStrategy::qelvoDocsBatch(QString did,
                                                               QList<QelvoDocsIdentifier> identifiers)
{
    if (!m_backendAllowed)
        co_return QelvoDocsBatchResult::failure(ApiErrorType::unknown);
    // One material entry per identifier, in the given order. An empty list still sends the
    // request, with no materials.
    QList<OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner> materials;
    materials.reserve(identifiers.size());
    for (const QelvoDocsIdentifier &identifier : std::as_const(identifiers)) {
        materials.append(OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner::make([&](auto &b) {
                             b->MATNUM = identifier.materialNumber;
                             b->SG_UNIQUE = identifier.sgUnique;
                         }).value());
    }
    const auto request = OEOrderPortletQelvodocsBatchMobPostRequest::make([&](auto &b) {
        b->DID = did;
        b->materials = materials;
    });
    const auto result = co_await m_api.oEOrderPortletQelvodocsBatchMobPost(request.value());
    if (!result.isOk())
        co_return QelvoDocsBatchResult::failure(LiveErrorMapping::forOperation(result.error()));
    QList<QelvoDocsDataWithIdentifier> entries;
    // A missing documents list gives an ok result with no entries. Entries follow the answer's
    // order and are not matched against the request.
    const auto documents = result.value().data->documents.value_or(
        QList<OEOrderPortletQelvodocsBatchMobPost200ResponseDocumentsInner>());
    for (const auto &document : documents) {
        entries.append(
            QelvoDocsDataWithIdentifier{QelvoDocsIdentifier{document->MATNUM.value_or(QString()),
                                                            document->SG_UNIQUE.value_or(QString())},
                                        docsDataOf(document)});
    }
    co_return QelvoDocsBatchResult::ok(entries);
}

QCoro::Task<PdfDownloadResult> LiveStrategy::downloadPdf(QString did, QString file, QString localPath)
{
    const PdfDirectDownload direct(file);
    // The road is picked only by whether the reference contains an http or https address. The
    // direct road neither checks m_backendAllowed nor sends the DID.
    if (direct.isDirectDownloadUrl()) {
        // Fetched straight from its address; the access identifier stays here.
        const DirectDownloadResult result = co_await direct.downloadPdf(localPath);
        co_return result.toPdfDownloadResult(localPath);
    }
    co_return co_await downloadThroughBackend(did, file, localPath);
}

QCoro::Task<PdfDownloadResult> LiveStrategy::downloadThroughBackend(QString did, QString file,
                                                                    QString localPath)
{
    // Only the backend road depends on the base location being allowed.
    if (!m_backendAllowed)
        co_return PdfDownloadResult::failure(ApiErrorType::unknown);
    // A client with the backend client's default options, for this one call.
    const OstrelApi api(m_options.backendBaseUrl);
    const std::shared_ptr<HttpClient> client = api.httpClient();
    const JsonObject body{{QStringLiteral("DID"), did}, {QStringLiteral("FILE"), file}};
    // The path is posted with a JSON body of DID and FILE, as the other backend operations are.
    HttpResult result = co_await client->request(
        DefaultApi::operationOptions(QStringLiteral("/o/EOrder-portlet/document.mob")),
        JsonWriter::write(body));
    if (!result.isOk())
        co_return PdfDownloadResult::failure(LiveErrorMapping::forOperation(result.error()));

    // The answer of a large document is large too: the only copy goes to the
    // save, which reads it and gives it back off the UI thread.
    QByteArray answer = result.response().data;
    // Resetting result drops its reference to the shared body, so after the move the save holds
    // the only copy of the bytes.
    result = HttpResult();
    QCoro::Task<std::optional<DocumentSaveFailure>> saving =
        DocumentSave::save(localPath, std::move(answer), DocumentSave::Answer::backend);
    const std::optional<DocumentSaveFailure> failure = co_await std::move(saving);
    if (!failure)
        co_return PdfDownloadResult::ok(localPath);
    // Only a file that could not be written gets its own result; every other save failure is
    // reported as unknown.
    if (failure->kind == DocumentSaveFailure::Kind::notWritten)
        co_return PdfDownloadResult::fileNotWritten();
    co_return PdfDownloadResult::failure(ApiErrorType::unknown);
}

QCoro::Task<EOrderResult> LiveStrategy::order(QString did, EOrder order)
{
    if (!m_backendAllowed)
        co_return EOrderResult::failure(ApiErrorType::unknown);
    QList<OEOrderPortletCreateMobPostRequestItemsInner> items;
    items.reserve(order.items.size());
    // Each item sends its name, quantity and material number, in the order's own item order.
    for (const EOrderItem &item : std::as_const(order.items)) {
        items.append(OEOrderPortletCreateMobPostRequestItemsInner::make([&](auto &b) {
                         b->materialname = item.materialName;
                         b->quantity = item.quantity;
                         b->materialnumber = item.materialNumber;
                     }).value());
    }
    const auto request = OEOrderPortletCreateMobPostRequest::make([&](auto &b) {
        b->reference = order.reference;
        b->soldTo = order.soldTo;
        b->city = order.city;
        b->street = order.street;
        b->postcode = order.postcode;
        b->comment = order.comment;
        b->deliveryDate = order.deliveryDate;
        b->items = items;
        // The access identifier goes in the body with the order's delivery and ship-to data.
        b->DID = did;
        b->vkorg = order.vkorg;
        b->shipTo = order.shipTo;
        b->housenum = order.housenum;
    });
    const auto result = co_await m_api.oEOrderPortletCreateMobPost(request.value());
    // A confirmed order carries the backend's message, which may itself be missing.
    if (result.isOk())
        co_return EOrderResult::ok(EOrderConfirmation{result.value().data->message});
    // The backend took the order once it answered 2xx, whatever followed (a
    // body that broke off, stalled, was empty or could not be read): a failure
    // would offer RETRY and place it twice. Its message is then unknown.
    if (result.error().receivedSuccessStatus())
        co_return EOrderResult::ok(EOrderConfirmation{});
    // Only a failure without a 2xx status reaches the normal mapping, so RETRY is offered only
    // when no 2xx status was received.
    co_return EOrderResult::failure(LiveErrorMapping::forOperation(result.error()));
}

// The CRM sender decides on its own configuration; m_backendAllowed plays no part here. The email
// and the request's JSON text are handed to the sender.
QCoro::Task<RequestResult> LiveStrategy::request(QString email, RequestRequest request)
{
    const CrmRequestOutcome outcome =
        co_await m_crm->send(std::move(email), QString::fromUtf8(request.toJsonText()));
    // sent and contactNotFound return at once, while noContactId and notConfigured fail with
    // unknown. failed leaves the switch and maps its HttpError; a failed outcome without one is
    // unknown as well.
    switch (outcome.kind) {
    case CrmRequestOutcome::Kind::sent:
        co_return RequestResult::ok();
    case CrmRequestOutcome::Kind::contactNotFound:
        co_return RequestResult::contactNotFound();
    case CrmRequestOutcome::Kind::noContactId:
    case CrmRequestOutcome::Kind::notConfigured:
        co_return RequestResult::failure(ApiErrorType::unknown);
    case CrmRequestOutcome::Kind::failed:
        break;
    }
    co_return RequestResult::failure(outcome.error ? LiveErrorMapping::forOperation(*outcome.error)
                                                   : ApiErrorType::unknown);
}

} // namespace kestrio
