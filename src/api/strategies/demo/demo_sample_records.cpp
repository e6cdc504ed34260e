/*
 * Produces the demonstration's sample answers as JSON text (deliveries, documents and users) and
 * reads JSON objects back into the Fake records. Writers and readers agree on key names:
 * documentsText writes what FakeQelvoDocs::fromMap reads, usersText what userFromMap reads, and
 * FakeDelivery::fromMap reads the keys named in OSTREL_DELIVERY_FIELDS. The sample data hang
 * together: every ship-to number in the deliveries belongs to a location of the sample
 * organisation, and every pair of material and special-gas identifier in them has a documents
 * entry.
 */
#include "api/strategies/demo/demo_sample_records.h"

#include "platform/json/json_array.h"
#include "platform/json/json_object_reader.h"
#include "platform/json/json_writer.h"

namespace kestrio::demo_sample {

namespace {

// Dates are "yyyy-MM-dd" here, not the backend's eight characters; the views
// show them as received.
constexpr char kDeliveries[] = R"json([
{"SHIPTO":"000010001","MAT":"102532101","MATNAME":"Helium 4.6","SG_UNIQUE":"0","SG_NAME":"","BARCODE":"54258781","TESTDATE":"2021-05-01","VALDATE":"1900-00-00","SG_VALDATE":"2000-00-00","PRODDATE":"2022-12-12","DELDATE":"2023-01-01","DELNUMBER":"80000001","ORDERNUMBER":"9xxxxxxxx","DIRECTION":true,"CUSTBARCODE":"CB-0001","ORDERITEM":"000010","ORDERDATE":"2022-12-20","CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"D740206","VALVE":"DIN 477 Nr. 6","VOLUME":"50 l","CARRIER":"","CUST_ORDER":"C23-226","REMARK":"Store upright"},
{"SHIPTO":"000010001","MAT":"200000001","MATNAME":"Cylinder pallet","SG_UNIQUE":"0","SG_NAME":"0","BARCODE":"54258782","TESTDATE":"2021-05-02","VALDATE":"2031-05-02","SG_VALDATE":"2031-05-02","PRODDATE":"2022-12-13","DELDATE":"2023-01-03","DELNUMBER":"80000002","ORDERNUMBER":"9xxxxxxxx","DIRECTION":true,"CUSTBARCODE":"CB-0002","ORDERITEM":"000020","ORDERDATE":"2022-12-21","CYLSTATUS":"1","INUSE_STATUS":"1","CYLNUM":"D740207","VALVE":"","VOLUME":"12 x 50 l","CARRIER":"","CUST_ORDER":"C23-227","REMARK":"Bundle"},
{"SHIPTO":"000010002","MAT":"102532101","MATNAME":"Helium 4.6","SG_UNIQUE":"0","SG_NAME":"","BARCODE":"54258783","TESTDATE":"2021-06-01","VALDATE":"2031-06-01","SG_VALDATE":"2031-06-01","PRODDATE":"2023-01-15","DELDATE":"2023-02-01","DELNUMBER":"80000003","ORDERNUMBER":"9xxxxxxxx","DIRECTION":true,"CUSTBARCODE":"CB-0003","ORDERITEM":"000010","ORDERDATE":"2023-01-20","CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"D740208","VALVE":"DIN 477 Nr. 6","VOLUME":"50 l","CARRIER":"","CUST_ORDER":"C23-229"},
{"SHIPTO":"000010002","MAT":"200000001","MATNAME":"Cylinder pallet","SG_UNIQUE":"0","SG_NAME":"0","BARCODE":"56096012","TESTDATE":"2021-06-02","VALDATE":"2031-06-02","SG_VALDATE":"2031-06-02","PRODDATE":"2023-05-10","DELDATE":"2023-06-01","DELNUMBER":"80000004","ORDERNUMBER":"9xxxx5xx","DIRECTION":true,"CUSTBARCODE":"CB-0004","ORDERITEM":"000020","ORDERDATE":"2023-05-20","CYLSTATUS":"1","INUSE_STATUS":"1","CYLNUM":"D740209","VALVE":"","VOLUME":"12 x 50 l","CARRIER":"","CUST_ORDER":"C23-226"},
{"SHIPTO":"000010001","MAT":"102572101","MATNAME":"Acetylene","SG_UNIQUE":"0","SG_NAME":"","BARCODE":"56914878","TESTDATE":"2020-03-03","VALDATE":"2030-03-03","SG_VALDATE":"2030-03-03","PRODDATE":"2022-12-01","DELDATE":"2023-01-01","DELNUMBER":"80000005","ORDERNUMBER":"9xxxx2xx","DIRECTION":true,"CUSTBARCODE":"CB-0005","ORDERITEM":"000030","ORDERDATE":"2022-12-20","CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"D740210","VALVE":"DIN 477 Nr. 3","VOLUME":"40 l","CARRIER":"","CUST_ORDER":"C23-229","REMARK":"Keep away from heat"},
{"SHIPTO":"000010001","MAT":"8940","MATNAME":"Accredited calibration gas","SG_UNIQUE":"6xxxx_1023434_01","SG_NAME":"CO2 5 % in N2","BARCODE":"56914890","TESTDATE":"2022-09-09","VALDATE":"2032-09-09","SG_VALDATE":"2024-12-31","PRODDATE":"2022-11-30","DELDATE":"2023-01-01","DELNUMBER":"80000006","ORDERNUMBER":"9xxxxxxxx","DIRECTION":true,"CUSTBARCODE":"CB-0006","ORDERITEM":"000040","ORDERDATE":"2022-12-20","CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"D740211","VALVE":"DIN 477 Nr. 1","VOLUME":"10 l","CARRIER":"N2","CUST_ORDER":"CU23-226","REMARK":"Certificate enclosed"},
{"SHIPTO":"000010001","MAT":"8940","MATNAME":"Accredited calibration gas","SG_UNIQUE":"6xxxx_1023434_02","SG_NAME":"O2 10 % in N2","BARCODE":"56914891","TESTDATE":"2022-09-10","VALDATE":"2032-09-10","SG_VALDATE":"2025-01-31","PRODDATE":"2022-11-30","DELDATE":"2023-01-01","DELNUMBER":"80000007","ORDERNUMBER":"9xxxxxxxx","DIRECTION":true,"CUSTBARCODE":"CB-0007","ORDERITEM":"000050","ORDERDATE":"2022-12-21","CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"D740212","VALVE":"DIN 477 Nr. 1","VOLUME":"10 l","CARRIER":"N2","CUST_ORDER":"CU23-227"},
{"SHIPTO":"000010002","MAT":"8950","MATNAME":"Laboratory line mixture","SG_UNIQUE":"6xxxx_1023434_01","SG_NAME":"LabLine Standard A","BARCODE":"56930046","TESTDATE":"2021-08-01","VALDATE":"2031-08-01","PRODDATE":"2021-08-20","DELDATE":"2021-09-15","DELNUMBER":"80000008","ORDERNUMBER":"C21-405","DIRECTION":true,"CUSTBARCODE":"CB-0008","ORDERITEM":"000010","ORDERDATE":"2021-09-01","CYLSTATUS":"0","INUSE_STATUS":"0","CYLNUM":"554442","VALVE":"DIN 477 Nr. 14","VOLUME":"2 l","CARRIER":"Ar","CUST_ORDER":"CU21-405","CYLNAME":"LabLine 2 l"},
{"SHIPTO":"000010003","MAT":"8950","MATNAME":"Laboratory line mixture","SG_UNIQUE":"6xxxx_1023434_03","SG_NAME":"LabLine Standard C","BARCODE":"56930067","TESTDATE":"2021-08-02","VALDATE":"2031-08-02","PRODDATE":"2021-08-21","DELDATE":"2021-09-15","DELNUMBER":"80000009","ORDERNUMBER":"C21-405","DIRECTION":false,"CUSTBARCODE":"CB-0009","ORDERITEM":"000020","ORDERDATE":"2021-09-01","CYLSTATUS":"1","INUSE_STATUS":"1","CYLNUM":"554443","VALVE":"DIN 477 Nr. 14","VOLUME":"2 l","CARRIER":"Ar","CUST_ORDER":"CU21-405","CYLNAME":"LabLine 2 l"},
{"SHIPTO":"000010003","MAT":"8950","MATNAME":"Laboratory line mixture","SG_UNIQUE":"6xxxx_1023434_03","SG_NAME":"LabLine Standard C","BARCODE":"56930068","TESTDATE":"2021-08-03","VALDATE":"2031-08-03","PRODDATE":"2021-08-22","DELDATE":"2021-09-15","DELNUMBER":"80000010","ORDERNUMBER":"C21-405","DIRECTION":true,"CUSTBARCODE":"CB-0010","ORDERITEM":"000030","ORDERDATE":"2021-09-01","CYLSTATUS":"1","INUSE_STATUS":"0","CYLNUM":"554444","VALVE":"DIN 477 Nr. 14","VOLUME":"2 l","CARRIER":"Ar","CUST_ORDER":"CU21-405","CYLNAME":"LabLine 2 l"}
])json";

// The kinds of document a sample entry has, by their keys.
enum DocumentKind { coa = 1, sds = 2, iso = 4, tds = 8 };

// A kind the entry does not have is null, name and address alike.
JsonObject sampleDocuments(const char *material, const char *sgUnique, int kinds, const ExampleDocuments &at)
{
    // Tests the kind's bit in the mask: with kinds 10 (sds | tds), coa gives 10 & 1 = 0 and so a
    // null name, while sds gives 10 & 2 = 2 and the text.
    const auto name = [kinds](DocumentKind kind, const char *text) {
        return (kinds & kind) != 0 ? JsonValue(text) : JsonValue();
    };
    // Uses the same test as the name, so an entry never has an address without its name or a name
    // without its address.
    const auto address = [kinds](DocumentKind kind, const QString &url) {
        return (kinds & kind) != 0 ? JsonValue(url) : JsonValue();
    };
    // MAT_NUM and SG_UNIQUE are always texts, and all eight document keys are always written, null
    // where the kind is absent.
    return JsonObject{
        {QStringLiteral("MAT_NUM"), material},
        {QStringLiteral("SG_UNIQUE"), sgUnique},
        {QStringLiteral("COA_NAME"), name(coa, "Certificate of analysis example")},
        {QStringLiteral("COA"), address(coa, at.certificateOfAnalysis)},
        {QStringLiteral("SDS_NAME"), name(sds, "Safety data sheet example")},
        {QStringLiteral("SDS"), address(sds, at.safetyDataSheet)},
        {QStringLiteral("ISO_NAME"), name(iso, "ISO certificate example")},
        {QStringLiteral("ISO"), address(iso, at.isoCertificate)},
        {QStringLiteral("TDS_NAME"), name(tds, "Technical data sheet example")},
        {QStringLiteral("TDS"), address(tds, at.technicalDataSheet)},
    };
}

// "street" is the same for every location and "name2" is an empty text rather than null, so both
// read back as text through mapText.
JsonObject shipToParty(const char *name1, const char *houseNumber, const char *postCode, const char *city,
                       const char *shipTo)
{
    return JsonObject{
        {QStringLiteral("city"), city},         {QStringLiteral("street"), "Customer street"},
        {QStringLiteral("postCode"), postCode}, {QStringLiteral("name2"), ""},
        {QStringLiteral("name1"), name1},       {QStringLiteral("houseNumber"), houseNumber},
        {QStringLiteral("shipTo"), shipTo},
    };
}

// Of the four locations, the deliveries use only 000010001 to 000010003, so the fourth location
// has no deliveries.
JsonObject sampleOrganisation()
{
    return JsonObject{
        {QStringLiteral("name"), "Example Customer"},
        {QStringLiteral("shipToParties"),
         JsonArray{
             shipToParty("Customer location 1", "1", "", "Northbridge", "000010001"),
             shipToParty("Customer location 2", "2", "1234", "Eastfield", "000010002"),
             shipToParty("Customer location 3", "3", "1234", "Southport", "000010003"),
             shipToParty("Customer location 4", "4", "1234", "Westwood", "000010004"),
         }},
    };
}

// Both users get the same organisation; only email, customer number, name and the two roles differ
// between them.
JsonObject sampleUser(const QString &email, const QString &customerNumber, const char *name,
                      const char *firstRole, const char *secondRole)
{
    return JsonObject{
        {QStringLiteral("userEmail"), email},
        {QStringLiteral("customerName"), name},
        {QStringLiteral("customerNumber"), customerNumber},
        {QStringLiteral("DID"), sampleAccessIdentifier()},
        {QStringLiteral("roles"), JsonArray{firstRole, secondRole}},
        {QStringLiteral("organisation"), sampleOrganisation()},
    };
}

// The sample texts are ours: a value of another type reads as missing.
QString mapText(const JsonObject &map, const QString &key)
{
    // A missing key or a non-text value becomes "", so the fields filled from here are never none.
    return map.value(key).asString().value_or(QString());
}

std::optional<QString> optionalMapText(const JsonObject &map, const QString &key)
{
    // A missing key or a null gives none; the document fields use this, since null marks a
    // document the entry lacks.
    return map.value(key).asString();
}

template <ostrel_api::DeliveryFieldKind K>
ostrel_api::DeliveryWireValue<K> sampleValue(const JsonObject &map, const QString &key)
{
    // if constexpr picks the read at compile time: the Flag kind reads a bool, every other kind
    // optional text, so a JSON false stays false rather than becoming none.
    if constexpr (K == ostrel_api::DeliveryFieldKind::Flag)
        return map.value(key).asBool();
    else
        return optionalMapText(map, key);
}

} // namespace

QString sampleAccessIdentifier()
{
    // A fixed text; each sample user gets this same value under "DID".
    return QStringLiteral("DMO");
}

QByteArray deliveriesText()
{
    // Copies up to the raw string's terminating NUL, so the result is the JSON array exactly as
    // written above.
    return QByteArray(kDeliveries);
}

QByteArray documentsText(const ExampleDocuments &at)
{
    // Bit masks of DocumentKind: standard is 2 | 8 = 10 (safety and technical data sheets),
    // special is 1 | 2 | 4 = 7 (certificate of analysis, safety data sheet, ISO certificate).
    const int standard = sds | tds;
    const int special = coa | sds | iso;
    // Seven entries, one for each pair of material and special-gas identifier that occurs in
    // kDeliveries; the pallet, material 200000001, gets mask 0 and so has all eight document
    // fields null.
    const JsonArray documents{
        sampleDocuments("102532101", "0", standard, at),
        sampleDocuments("102572101", "0", standard, at),
        sampleDocuments("200000001", "0", 0, at),
        sampleDocuments("8940", "6xxxx_1023434_01", special, at),
        sampleDocuments("8940", "6xxxx_1023434_02", special, at),
        sampleDocuments("8950", "6xxxx_1023434_01", special, at),
        sampleDocuments("8950", "6xxxx_1023434_03", special, at),
    };
    return JsonWriter::write(documents);
}

QByteArray usersText(const QString &firstEmail, const QString &firstCustomerNumber,
                     const QString &secondEmail, const QString &secondCustomerNumber)
{
    // The first user gets the two qelvo roles and the second the two EOrder roles, so the two
    // demonstration log-ins lead to different role sets.
    const JsonArray users{
        sampleUser(firstEmail, firstCustomerNumber, "Example Qelvo User", "qelvoCustomer", "qelvoKeyUser"),
        sampleUser(secondEmail, secondCustomerNumber, "Example eOrder User", "EOrderCustomer",
                   "EOrderKeyUser"),
    };
    return JsonWriter::write(users);
}

// The macro expands once per field of OSTREL_DELIVERY_FIELDS, and #key turns the field's key into
// its JSON key text, so a key written BARCODE in the list reads "BARCODE". A key absent from an
// entry gives none: the third sample delivery, among others, has no "REMARK", and the last three
// have no "SG_VALDATE".
FakeDelivery FakeDelivery::fromMap(const JsonObject &map)
{
    FakeDelivery d;
#define KESTRIO_FAKE_DELIVERY_FROM_MAP(name, key, kind, place, values)                                       \
    d.key = sampleValue<ostrel_api::DeliveryFieldKind::kind>(map, QStringLiteral(#key));
    OSTREL_DELIVERY_FIELDS(KESTRIO_FAKE_DELIVERY_FROM_MAP)
#undef KESTRIO_FAKE_DELIVERY_FROM_MAP
    return d;
}

FakeQelvoDocs FakeQelvoDocs::fromMap(const JsonObject &map)
{
    FakeQelvoDocs docs;
    // MAT_NUM and SG_UNIQUE fall back to "", while the eight document fields keep none, so a null
    // written by sampleDocuments comes back as a missing document.
    docs.MAT_NUM = mapText(map, QStringLiteral("MAT_NUM"));
    docs.SG_UNIQUE = mapText(map, QStringLiteral("SG_UNIQUE"));
    docs.COA_NAME = optionalMapText(map, QStringLiteral("COA_NAME"));
    docs.COA = optionalMapText(map, QStringLiteral("COA"));
    docs.SDS_NAME = optionalMapText(map, QStringLiteral("SDS_NAME"));
    docs.SDS = optionalMapText(map, QStringLiteral("SDS"));
    docs.ISO_NAME = optionalMapText(map, QStringLiteral("ISO_NAME"));
    docs.ISO = optionalMapText(map, QStringLiteral("ISO"));
    docs.TDS_NAME = optionalMapText(map, QStringLiteral("TDS_NAME"));
    docs.TDS = optionalMapText(map, QStringLiteral("TDS"));
    return docs;
}

FakeUser userFromMap(const JsonObject &map)
{
    FakeUser user;
    user.userEmail = mapText(map, QStringLiteral("userEmail"));
    user.customerNumber = mapText(map, QStringLiteral("customerNumber"));
    user.customerName = mapText(map, QStringLiteral("customerName"));
    user.DID = mapText(map, QStringLiteral("DID"));
    // The roles are appended in the array's order.
    const JsonValue roles = map.value(QStringLiteral("roles"));
    for (const JsonValue &role : roles.toArray())
        user.roles.append(role.toString());
    // The organisation object is read once; its name and ship-to list both come from this copy.
    const JsonObject organisation = map.value(QStringLiteral("organisation")).toObject();
    user.organisation.name = mapText(organisation, QStringLiteral("name"));
    const JsonValue parties = organisation.value(QStringLiteral("shipToParties"));
    for (const JsonValue &entry : parties.toArray()) {
        const JsonObject &party = entry.toObject();
        // The seven values are placed by position in FakeShipToParty's declaration order, so this
        // key order must match that struct; it is also the order in which shipToParty writes them.
        user.organisation.shipToParties.append(FakeShipToParty{
            mapText(party, QStringLiteral("city")),
            mapText(party, QStringLiteral("street")),
            mapText(party, QStringLiteral("postCode")),
            mapText(party, QStringLiteral("name2")),
            mapText(party, QStringLiteral("name1")),
            mapText(party, QStringLiteral("houseNumber")),
            mapText(party, QStringLiteral("shipTo")),
        });
    }
    return user;
}

} // namespace kestrio::demo_sample
