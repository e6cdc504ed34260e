/*
 * Sends a request for a quote to the CRM in two HTTP calls: a contact search by e-mail address,
 * then the creation of a deal associated with the first contact found. The constructor decides
 * once whether sending is configured: the access token must be non-empty and the base URL
 * acceptable. It then builds both API clients into a State that is never changed afterwards. send
 * passes a copy of the shared pointer to the static coroutine sendWith, so a running task keeps
 * the State alive if the sender is destroyed. Each answer is a Kind, with the HTTP client's error
 * attached only to failures that came from that client.
 */
#include "api/strategies/live/crm_request_sender.h"

#include "crm_contacts_api/crm_contacts_api.h"
#include "crm_contacts_api/model/filter.h"
#include "crm_contacts_api/model/filter_group.h"
#include "crm_deals_api/crm_deals_api.h"
#include "crm_deals_api/model/association_definition.h"
#include "crm_deals_api/model/public_associations_for_object.h"
#include "crm_deals_api/model/public_object_id.h"
#include "platform/http/http_client.h"
#include "platform/http/service_location.h"
#include "platform/settings/app_settings.h"

#include <QHostAddress>
#include <QStringBuilder>

namespace kestrio {

using namespace Qt::StringLiterals;

// Written only by the constructor. searchApi and basicApi are engaged only when configured is
// true, and sendWith checks configured before using them.
struct CrmRequestSender::State {
    bool configured = false;
    QString accessToken;
    std::optional<crm_contacts_api::SearchApi> searchApi;
    std::optional<crm_deals_api::BasicApi> basicApi;
};

namespace {

CrmRequestOutcome outcome(CrmRequestOutcome::Kind kind, std::optional<HttpError> error = std::nullopt)
{
    CrmRequestOutcome out;
    out.kind = kind;
    out.error = std::move(error);
    return out;
}

// A single filter group holding one filter, email EQ the given address. limit 10 with after 0 asks
// for the first page; sendWith uses only the first result.
records::Result<crm_contacts_api::PublicObjectSearchRequest> searchRequest(const QString &email)
{
    using namespace crm_contacts_api;
    records::Result<Filter> filter = Filter::make([&](FilterBuilder &b) {
        b->value = email;
        b->propertyName = u"email"_s;
        b->operator_ = FilterOperator_Enum::EQ;
    });
    if (!filter)
        return filter.error();
    records::Result<FilterGroup> group =
        FilterGroup::make([&](FilterGroupBuilder &b) { b->filters = {filter.value()}; });
    if (!group)
        return group.error();
    return PublicObjectSearchRequest::make([&](PublicObjectSearchRequestBuilder &b) {
        b->filterGroups = {group.value()};
        b->limit = 10;
        b->after = 0;
    });
}

// The description carries the caller's JSON text as it is; the deal name, stage and pipeline are
// fixed. Each builder step returns the first error it meets, which sendWith reports as failed
// without an HTTP error.
records::Result<crm_deals_api::SimplePublicObjectInputForCreate> dealInput(const QString &contactId,
                                                                           const QString &descriptionJson)
{
    using namespace crm_deals_api;
    records::Result<PublicObjectId> to =
        PublicObjectId::make([&](PublicObjectIdBuilder &b) { b->id = contactId; });
    if (!to)
        return to.error();
    records::Result<AssociationSpec> spec = AssociationSpec::make([](AssociationSpecBuilder &b) {
        b->associationCategory = AssociationSpecAssociationCategoryEnum::HUBSPOT_DEFINED;
        b->associationTypeId = 3;
    });
    if (!spec)
        return spec.error();
    records::Result<PublicAssociationsForObject> association =
        PublicAssociationsForObject::make([&](PublicAssociationsForObjectBuilder &b) {
            b->to = to.value();
            b->types = {spec.value()};
        });
    if (!association)
        return association.error();
    return SimplePublicObjectInputForCreate::make([&](SimplePublicObjectInputForCreateBuilder &b) {
        b->properties.insert(u"description"_s, descriptionJson);
        b->properties.insert(u"dealname"_s, u"qelvo app - RFQ"_s);
        b->properties.insert(u"dealstage"_s, u"qualifiedtobuy"_s);
        b->properties.insert(u"pipeline"_s, u"default"_s);
        b->associations = {association.value()};
    });
}

} // namespace

// The order is fixed: configuration check, contact search, contact id, then deal creation; each
// step's failure ends the call with its own Kind.
QCoro::Task<CrmRequestOutcome> CrmRequestSender::sendWith(std::shared_ptr<const State> state, QString email,
                                                          QString descriptionJson)
{
    using Kind = CrmRequestOutcome::Kind;
    if (!state->configured)
        co_return outcome(Kind::notConfigured);

    try {
        // The bearer header is built for each call from the token in State and is sent with both
        // requests.
        const QMap<QString, QString> headers{{u"authorization"_s, u"Bearer "_s % state->accessToken}};

        const auto search = searchRequest(email);
        // A body that cannot be built is no failure of the HTTP client: it
        // carries no error, so it counts as unknown, not as a network failure.
        if (!search)
            co_return outcome(Kind::failed);
        const auto found =
            co_await state->searchApi->postCrmV3ObjectsContactsSearchDoSearch(headers, search.value());
        if (!found.isOk())
            co_return outcome(Kind::failed, found.error());
        const auto &answer = found.value().data;
        // A missing total and a total of 0 both mean contactNotFound. A positive total with no
        // results, or a first result without an id, gives noContactId.
        if (!answer->total || *answer->total == 0)
            co_return outcome(Kind::contactNotFound);
        if (answer->results.isEmpty() || !answer->results.first()->id)
            co_return outcome(Kind::noContactId);

        const auto input = dealInput(*answer->results.first()->id, descriptionJson);
        if (!input)
            co_return outcome(Kind::failed);
        const auto created = co_await state->basicApi->postCrmV3ObjectsDealsCreate(headers, input.value());
        if (created.isOk())
            co_return outcome(Kind::sent);
        // The CRM took the deal once it answered 2xx, whatever followed (an
        // answer that cannot be read, one that broke off or stalled):
        // reporting a failure would make the user send it twice.
        const HttpError &error = created.error();
        if (error.receivedSuccessStatus())
            co_return outcome(Kind::sent);
        co_return outcome(Kind::failed, error);
    } catch (...) {
        // Not the HTTP client's error either: unknown, never a network failure.
        co_return outcome(Kind::failed);
    }
}

// Both clients share the same options but get separate HttpClient instances. When sending is off,
// the warning names the cause (no token, or a refused location) without printing the token.
CrmRequestSender::CrmRequestSender(Config config)
{
    auto state = std::make_shared<State>();
    state->configured =
        !config.accessToken.isEmpty() && isAcceptableBaseUrl(config.baseUrl, config.allowLoopbackHttp);
    if (state->configured) {
        state->accessToken = config.accessToken;
        const BaseOptions options(config.baseUrl, config.connectTimeout, config.receiveTimeout);
        state->searchApi =
            crm_contacts_api::CrmContactsApi(std::make_shared<HttpClient>(options)).getSearchApi();
        state->basicApi = crm_deals_api::CrmDealsApi(std::make_shared<HttpClient>(options)).getBasicApi();
    }
    if (!state->configured) {
        if (config.accessToken.isEmpty())
            qWarning() << "CRM requests are off: no access token is configured";
        else
            qWarning().noquote() << "CRM location refused:"
                                 << ServiceLocation::refusal(config.baseUrl, config.allowLoopbackHttp);
    }
    m_state = std::move(state);
}

CrmRequestSender::CrmRequestSender(const AppSettings &settings)
    : CrmRequestSender(
        Config{settings.crmBaseUrl, settings.crmAccessToken, settings.allowPlainHttpOnLoopback})
{
}

CrmRequestSender::~CrmRequestSender() = default;

// The arguments are moved into the task, and the shared pointer is copied, which keeps State alive
// for the task.
QCoro::Task<CrmRequestOutcome> CrmRequestSender::send(QString email, QString descriptionJson)
{
    return sendWith(m_state, std::move(email), std::move(descriptionJson));
}

// Decides by ServiceLocation::isAllowed alone; the constructor also uses it, so whatever it
// refuses leaves the sender unconfigured.
bool CrmRequestSender::isAcceptableBaseUrl(const QUrl &baseUrl, bool allowLoopbackHttp)
{
    return ServiceLocation::isAllowed(baseUrl, allowLoopbackHttp);
}

} // namespace kestrio
