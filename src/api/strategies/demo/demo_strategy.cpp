/*
 * Answers each operation of the strategy interface from sample records that the constructor
 * decodes once, through initData, from the built-in JSON texts into three lists: deliveries, users
 * and documents. Later calls only read those lists, except updateBarcodeStatus, which rewrites a
 * delivery's two statuses and can move it to the end of the list. Most identifiers the interface
 * passes (did, locale, shipTo filters, vkorg) are ignored; order is the only call that checks did.
 * Only downloadPdf touches the network, and only for a direct web address. order and request wait
 * m_answerDelay before answering.
 */
#include "api/strategies/demo/demo_strategy.h"

#include "api/strategies/delivery_keys.h"
#include "api/strategies/pdf_direct_download.h"
#include "platform/json/json_reader.h"

#include "platform/async/precise_sleep.h"

#include <QCoroTimer>
#include <QDebug>

namespace kestrio {

namespace {

// Parses text as one JSON array and maps each element's object through fromMap, keeping the
// array's order. Invalid JSON trips the assertion in debug builds and otherwise gives an empty
// list, so the strategy then answers as if it had no sample data.
template <typename Record, typename FromMap>
QList<Record> decodeArray(const QByteArray &text, FromMap fromMap)
{
    QList<Record> records;
    const JsonParseResult parsed = JsonReader::parse(text);
    Q_ASSERT_X(parsed.ok(), "DemoStrategy", "built-in sample data must be valid JSON");
    if (!parsed.ok())
        return records;
    for (const JsonValue &entry : parsed.value->toArray())
        records.append(fromMap(entry.toObject()));
    return records;
}

// Copies the four name/address pairs in the order QelvoDocsData takes them; MAT_NUM and SG_UNIQUE,
// the look-up keys, are not carried over.
QelvoDocsData toDocsData(const demo_sample::FakeQelvoDocs &docs)
{
    return QelvoDocsData{docs.COA_NAME, docs.COA, docs.SDS_NAME, docs.SDS,
                         docs.ISO_NAME, docs.ISO, docs.TDS_NAME, docs.TDS};
}

// Linear search in which both keys must match and the first match wins. The pointer points into
// docs and is null when nothing matches.
const demo_sample::FakeQelvoDocs *findDocs(const QList<demo_sample::FakeQelvoDocs> &docs,
                                           const QString &materialNumber, const QString &sgUnique)
{
    for (const demo_sample::FakeQelvoDocs &entry : docs) {
        if (entry.MAT_NUM == materialNumber && entry.SG_UNIQUE == sgUnique)
            return &entry;
    }
    return nullptr;
}

} // namespace

DemoStrategy::DemoStrategy(DemoLogin first, DemoLogin second, std::chrono::milliseconds answerDelay,
                           ExampleDocuments documents)
    : m_answerDelay(answerDelay)
{
    initData(first, second, documents);
}

// The three lists are decoded independently. The users' text gets the two log-ins' e-mail
// addresses and customer numbers put in, so those configured log-ins find a sample user in login.
void DemoStrategy::initData(const DemoLogin &first, const DemoLogin &second,
                            const ExampleDocuments &documents)
{
    m_deliveries = decodeArray<demo_sample::FakeDelivery>(demo_sample::deliveriesText(),
                                                          &demo_sample::FakeDelivery::fromMap);
    m_users = decodeArray<demo_sample::FakeUser>(
        demo_sample::usersText(first.email, first.customerNumber, second.email, second.customerNumber),
        &demo_sample::userFromMap);
    m_docs = decodeArray<demo_sample::FakeQelvoDocs>(demo_sample::documentsText(documents),
                                                     &demo_sample::FakeQelvoDocs::fromMap);
}

// Only the e-mail address decides: any customer number and password pass for a sample user's
// address. The first user with that address wins, and none gives notFound. The sample record is
// copied field by field into the API types.
QCoro::Task<LoginResult> DemoStrategy::login(QString customerNumber, QString email, QString password)
{
    Q_UNUSED(customerNumber)
    Q_UNUSED(password)
    for (const demo_sample::FakeUser &user : std::as_const(m_users)) {
        if (user.userEmail != email)
            continue;
        api::Organisation organisation;
        organisation.name = user.organisation.name;
        for (const demo_sample::FakeShipToParty &party : user.organisation.shipToParties) {
            // The arguments are positional, so their order must follow api::ShipToParty, not the
            // declaration order of FakeShipToParty.
            organisation.shipToParties.append(api::ShipToParty{party.name1, party.name2, party.street,
                                                               party.houseNumber, party.postCode, party.city,
                                                               party.shipTo});
        }
        LoginData data;
        data.userEmail = user.userEmail;
        data.customerNumber = user.customerNumber;
        data.organisation = organisation;
        for (const QString &role : user.roles)
            data.roles.append(api::Role{role});
        data.customerName = user.customerName;
        data.DID = user.DID;
        co_return LoginResult::ok(data);
    }
    co_return LoginResult::failure(ApiErrorType::notFound);
}

// Every sample delivery is returned whatever the filters, in the list's current order, so a
// delivery moved by updateBarcodeStatus comes last.
QCoro::Task<DeliveryResult> DemoStrategy::deliveries(QString did, std::optional<QString> locale,
                                                     std::optional<QString> shipTo, QString vkorg)
{
    Q_UNUSED(did)
    Q_UNUSED(locale)
    Q_UNUSED(shipTo)
    Q_UNUSED(vkorg)
    DeliveryData data;
    data.elements.reserve(m_deliveries.size());
    // A missing text is "", a missing status "0", a missing direction false.
    const MissingDeliveryKeys missing{QString(), QStringLiteral("0"), false};
    for (const demo_sample::FakeDelivery &delivery : std::as_const(m_deliveries))
        data.elements.append(deliveryElementOf(delivery, missing));
    data.elements.squeeze();
    co_return DeliveryResult::ok(data);
}

// The first delivery matching both barcode and shipTo is changed; did and vkorg play no part.
QCoro::Task<BarcodeStatusResult> DemoStrategy::updateBarcodeStatus(QString barcode, int fillingStatus,
                                                                   QString did, int inUseStatus,
                                                                   QString shipTo, QString vkorg)
{
    Q_UNUSED(did)
    Q_UNUSED(vkorg)
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_deliveries.size(); ++i) {
        if (m_deliveries.at(i).BARCODE == barcode && m_deliveries.at(i).SHIPTO == shipTo) {
            index = i;
            break;
        }
    }
    if (index < 0)
        co_return BarcodeStatusResult::failure(ApiErrorType::notFound);

    // Statuses are normalised: 1 gives "1" and anything else gives "0", so fillingStatus 2 stores
    // "0".
    const QString newFilling = fillingStatus == 1 ? QStringLiteral("1") : QStringLiteral("0");
    const QString newInUse = inUseStatus == 1 ? QStringLiteral("1") : QStringLiteral("0");
    // This reference is used only before the move below, which shifts the elements after index
    // down by one.
    demo_sample::FakeDelivery &delivery = m_deliveries[index];
    // An absent status counts as "0", so setting an absent status to 0 is no change and leaves the
    // delivery in place.
    const QString previousFilling = delivery.CYLSTATUS.value_or(QStringLiteral("0"));
    const QString previousInUse = delivery.INUSE_STATUS.value_or(QStringLiteral("0"));
    delivery.CYLSTATUS = newFilling;
    delivery.INUSE_STATUS = newInUse;
    // A changed cylinder goes last, as the backend lists the latest change last.
    if (newFilling != previousFilling || newInUse != previousInUse)
        m_deliveries.move(index, m_deliveries.size() - 1);
    // Answers with the normalised values, not the raw arguments.
    co_return BarcodeStatusResult::ok(BarcodeStatusData{newFilling, newInUse});
}

QCoro::Task<QelvoDocsResult> DemoStrategy::qelvoDocs(QString materialNumber, QString sgUnique, QString did)
{
    Q_UNUSED(did)
    const demo_sample::FakeQelvoDocs *docs = findDocs(m_docs, materialNumber, sgUnique);
    if (!docs)
        co_return QelvoDocsResult::failure(ApiErrorType::notFound);
    co_return QelvoDocsResult::ok(toDocsData(*docs));
}

// Matches keep the order of identifiers, and unmatched identifiers are dropped. The call fails
// with notFound only when nothing matched, which includes an empty identifier list; a partial
// match is ok.
QCoro::Task<QelvoDocsBatchResult> DemoStrategy::qelvoDocsBatch(QString did,
                                                               QList<QelvoDocsIdentifier> identifiers)
{
    Q_UNUSED(did)
    QList<QelvoDocsDataWithIdentifier> found;
    for (const QelvoDocsIdentifier &identifier : std::as_const(identifiers)) {
        if (const demo_sample::FakeQelvoDocs *docs =
                findDocs(m_docs, identifier.materialNumber, identifier.sgUnique)) {
            found.append(QelvoDocsDataWithIdentifier{identifier, toDocsData(*docs)});
        }
    }
    if (found.isEmpty())
        co_return QelvoDocsBatchResult::failure(ApiErrorType::notFound);
    co_return QelvoDocsBatchResult::ok(found);
}

// Only a direct-download address is fetched; any other reference fails as unknown before localPath
// is touched. A write failure becomes fileNotWritten, and success answers with localPath.
QCoro::Task<PdfDownloadResult> DemoStrategy::downloadPdf(QString did, QString file, QString localPath)
{
    Q_UNUSED(did)
    const PdfDirectDownload download(file);
    if (!download.isDirectDownloadUrl())
        co_return PdfDownloadResult::failure(ApiErrorType::unknown);
    const DirectDownloadResult result = co_await download.downloadPdf(localPath);
    co_return result.toPdfDownloadResult(localPath);
}

// Logs a fixed text and never the order's contents. The delay comes before the check, so a refused
// access identifier also takes m_answerDelay.
QCoro::Task<EOrderResult> DemoStrategy::order(QString did, EOrder order)
{
    Q_UNUSED(order)
    qDebug().noquote() << "DemoStrategy - order: Instance of 'EOrder'";
    co_await preciseSleep(m_answerDelay);
    if (did != demo_sample::sampleAccessIdentifier())
        co_return EOrderResult::failure(ApiErrorType::unknown);
    co_return EOrderResult::ok(EOrderConfirmation{QStringLiteral("Order received")});
}

// Always succeeds once the delay has passed.
QCoro::Task<RequestResult> DemoStrategy::request(QString email, RequestRequest request)
{
    Q_UNUSED(email)
    // Sample data and the user's own words only: a request carries no secret.
    qDebug().noquote().nospace() << "DemoStrategy - request: " << request.toString();
    co_await preciseSleep(m_answerDelay);
    co_return RequestResult::ok();
}

} // namespace kestrio
