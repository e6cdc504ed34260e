/*
 * Builds the same deliveries data for the benchmarks in three shapes. item() fills one JSON object
 * from an index and a shared random generator. body() puts count such objects under "container" as
 * compact JSON. elements() parses that body back into DeliveryElement values, and documents()
 * makes one documents record for each distinct material and SG_UNIQUE pair among them. body()
 * seeds the generator with count, so a given count always gives the same bytes, and elements() and
 * documents() build on body() and so give the same results too.
 */
#include "delivery_data_generator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>

namespace kestrio::bench {

namespace {

// Material indexes run from 0 to 299, and the generator picks one for each item.
constexpr int materials = 300;

// Multiples of ten take the special branch, for example m = 120 gives "89" + "20" + "120" =
// "8920120", while m = 7 gives "1025" + "00007" = "102500007".
QString materialNumber(int m)
{
    // Every tenth material is a special gas (89xx).
    return m % 10 == 0 ? QStringLiteral("89%1").arg(m % 100, 2, 10, QLatin1Char('0')) + QString::number(m)
                       : QStringLiteral("1025%1").arg(m, 5, 10, QLatin1Char('0'));
}

// The index alone sets the order, the barcode, the cylinder number and the order item, and the
// random draws set everything else; adding, removing or reordering a bounded() call shifts every
// later draw and so changes all following items for the same seed.
QJsonObject item(int i, QRandomGenerator &random)
{
    const int m = int(random.bounded(materials));
    // Four consecutive items share an order, for example items 8 to 11 are order 2.
    const int order = i / 4;
    // Days 0 to 1094 after 2021-01-01, about three years of delivery dates.
    const int day = int(random.bounded(3 * 365));
    const QDate date = QDate(2021, 1, 1).addDays(day);
    const QString dateText = date.toString(QStringLiteral("yyyyMMdd"));
    const bool special = m % 10 == 0;
    QJsonObject o;
    // The result is "0040000" to "0040039", so there are 40 ship-to addresses.
    o.insert(QStringLiteral("SHIPTO"), QStringLiteral("00%1").arg(40000 + int(random.bounded(40))));
    o.insert(QStringLiteral("MAT"), materialNumber(m));
    o.insert(QStringLiteral("MATNAME"), QStringLiteral("Industrial gas product %1, 50 l cylinder").arg(m));
    if (special) {
        // SG numbers run from m*7 to m*7+2, for example m = 10 gives SG70 to SG72, so each special
        // material has at most three and no two materials share one.
        o.insert(QStringLiteral("SG_UNIQUE"), QStringLiteral("SG%1").arg(m * 7 + int(random.bounded(3))));
        o.insert(QStringLiteral("SG_NAME"), QStringLiteral("5.0 %% CO2 in N2, mixture %1").arg(m));
        o.insert(QStringLiteral("SG_VALDATE"), date.addYears(2).toString(QStringLiteral("yyyyMMdd")));
        o.insert(QStringLiteral("PRODDATE"), date.addDays(-10).toString(QStringLiteral("yyyyMMdd")));
    }
    // Barcode and cylinder number grow with i, so each is unique within one body.
    o.insert(QStringLiteral("BARCODE"), QString::number(54000000 + i));
    o.insert(QStringLiteral("TESTDATE"),
             QString(QStringLiteral("2019%1").arg(m % 12 + 1, 2, 10, QLatin1Char('0')) + u"01"));
    o.insert(QStringLiteral("VALDATE"), QStringLiteral("20290101"));
    o.insert(QStringLiteral("DELDATE"), dateText);
    // Order 2 gives "8000000002" here and "3000000002" below.
    o.insert(QStringLiteral("DELNUMBER"), QStringLiteral("80%1").arg(order, 8, 10, QLatin1Char('0')));
    o.insert(QStringLiteral("ORDERNUMBER"), QStringLiteral("30%1").arg(order, 8, 10, QLatin1Char('0')));
    o.insert(QStringLiteral("DIRECTION"), random.bounded(4) != 0);
    // For example i = 9 gives (1+1)*10 = 20, written as "000020".
    o.insert(QStringLiteral("ORDERITEM"),
             QStringLiteral("%1").arg((i % 4 + 1) * 10, 6, 10, QLatin1Char('0')));
    o.insert(QStringLiteral("ORDERDATE"), date.addDays(-3).toString(QStringLiteral("yyyyMMdd")));
    o.insert(QStringLiteral("CYLSTATUS"), random.bounded(2) ? QStringLiteral("1") : QStringLiteral("0"));
    o.insert(QStringLiteral("INUSE_STATUS"),
             random.bounded(5) == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    o.insert(QStringLiteral("CYLNUM"), QStringLiteral("D%1").arg(700000 + i));
    o.insert(QStringLiteral("VALVE"), QStringLiteral("DIN 477 No. %1").arg(m % 14 + 1));
    o.insert(QStringLiteral("VOLUME"), QStringLiteral("50"));
    // Non-special items still get a string, so text() returns an empty string here rather than
    // nullopt.
    o.insert(QStringLiteral("CARRIER"), special ? QStringLiteral("N2") : QStringLiteral(""));
    if (random.bounded(3) != 0)
        o.insert(QStringLiteral("CUST_ORDER"), QStringLiteral("PO-%1").arg(order / 3));
    if (random.bounded(20) == 0)
        o.insert(QStringLiteral("REMARK"), QStringLiteral("Returned with damaged cap"));
    return o;
}

// Returns nullopt when the key is absent or its value is not a string.
std::optional<QString> text(const QJsonObject &o, const char *key)
{
    const QJsonValue value = o.value(QLatin1String(key));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace

QByteArray DeliveryDataGenerator::body(int count)
{
    // Seeding with count makes the data depend only on count.
    QRandomGenerator random{quint32(count)};
    QJsonArray container;
    for (int i = 0; i < count; ++i)
        container.append(item(i, random));
    return QJsonDocument(QJsonObject{{QStringLiteral("container"), container}})
        .toJson(QJsonDocument::Compact);
}

QList<DeliveryElement> DeliveryDataGenerator::elements(int count)
{
    // Parsing body() again keeps the elements identical to the bytes a backend answer would carry.
    const QJsonArray container =
        QJsonDocument::fromJson(body(count)).object().value(QStringLiteral("container")).toArray();
    QList<DeliveryElement> result;
    result.reserve(container.size());
    for (const QJsonValue &value : container) {
        const QJsonObject o = value.toObject();
        DeliveryElement e;
        // Dereferenced only for keys that item() always writes as strings.
        e.materialNumber = *text(o, "MAT");
        e.cylinderFillingStatus = text(o, "CYLSTATUS");
        e.cylinderInUseStatus = text(o, "INUSE_STATUS");
        e.materialName = text(o, "MATNAME");
        // DIRECTION is a JSON bool, so toBool() is used rather than text().
        e.direction = o.value(QStringLiteral("DIRECTION")).toBool();
        e.cylinderVolume = text(o, "VOLUME");
        e.cylinderValve = text(o, "VALVE");
        e.orderItemNumber = text(o, "ORDERITEM");
        e.shipTo = *text(o, "SHIPTO");
        e.deliveryDate = *text(o, "DELDATE");
        e.cylinderNumber = *text(o, "CYLNUM");
        e.carrierGas = text(o, "CARRIER");
        e.SG_UNIQUE = text(o, "SG_UNIQUE");
        e.orderNumber = *text(o, "ORDERNUMBER");
        e.deliverNoteNumber = *text(o, "DELNUMBER");
        e.customerOrderNumber = text(o, "CUST_ORDER");
        e.lablineMixtureName = text(o, "SG_NAME");
        e.barCode = text(o, "BARCODE");
        e.testDate = text(o, "TESTDATE");
        e.VALDATE = text(o, "VALDATE");
        e.expirationDate = text(o, "SG_VALDATE");
        e.productionDate = text(o, "PRODDATE");
        e.CUSTBARCODE = text(o, "CUSTBARCODE");
        e.orderDate = text(o, "ORDERDATE");
        e.remark = text(o, "REMARK");
        result.append(std::move(e));
    }
    return result;
}

QList<QelvoDocsDataWithIdentifier> DeliveryDataGenerator::documents(int count)
{
    QList<QelvoDocsDataWithIdentifier> result;
    QSet<QelvoDocsIdentifier> seen;
    for (const DeliveryElement &e : elements(count)) {
        // Items that are not special gases have an empty SG part, so all of them with the same
        // material share one identifier.
        QelvoDocsIdentifier identifier{e.materialNumber, e.SG_UNIQUE.value_or(QString())};
        // Only the first item with an identifier counts, and results keep the order of first
        // appearance.
        if (seen.contains(identifier))
            continue;
        seen.insert(identifier);
        QelvoDocsData data;
        data.sdsName = QStringLiteral("Safety data sheet");
        data.sds = QStringLiteral("https://docs.example.com/sds/") + identifier.materialNumber + u".pdf";
        // Only special gases get a certificate of analysis.
        if (!identifier.sgUnique.isEmpty()) {
            data.coaName = QStringLiteral("Certificate of analysis");
            data.coa = QStringLiteral("docs/coa/") + identifier.sgUnique;
        }
        result.append(QelvoDocsDataWithIdentifier{identifier, data});
    }
    return result;
}

} // namespace kestrio::bench
