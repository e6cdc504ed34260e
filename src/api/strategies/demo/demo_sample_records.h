#pragma once

#include "ostrel_api/model/delivery_field_table.h"
#include "platform/json/json_object.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The demonstration strategy's private sample records, each read from one JSON
// object of the built-in sample texts. Keys they do not name are ignored.
namespace kestrio::demo_sample {

struct FakeDelivery {
#define KESTRIO_FAKE_DELIVERY_MEMBER(name, key, kind, place, values)                                         \
    ostrel_api::DeliveryWireValue<ostrel_api::DeliveryFieldKind::kind> key;
    OSTREL_DELIVERY_FIELDS(KESTRIO_FAKE_DELIVERY_MEMBER)
#undef KESTRIO_FAKE_DELIVERY_MEMBER

    [[nodiscard]] static FakeDelivery fromMap(const JsonObject &map);
};

struct FakeShipToParty {
    QString city, street, postCode, name2, name1, houseNumber, shipTo;
};

struct FakeOrganisation {
    QString name;
    QList<FakeShipToParty> shipToParties;
};

struct FakeUser {
    QString userEmail;
    QString customerNumber;
    FakeOrganisation organisation;
    QStringList roles;
    QString customerName;
    QString DID;
};

struct FakeQelvoDocs {
    QString MAT_NUM, SG_UNIQUE;
    std::optional<QString> COA_NAME, COA, SDS_NAME, SDS, ISO_NAME, ISO, TDS_NAME, TDS;

    [[nodiscard]] static FakeQelvoDocs fromMap(const JsonObject &map);
};

// The web addresses of the four example documents, one of each kind.
struct ExampleDocuments {
    QString certificateOfAnalysis;
    QString safetyDataSheet;
    QString isoCertificate;
    QString technicalDataSheet;
};

// The built-in sample texts, each a JSON array of objects.
[[nodiscard]] QByteArray deliveriesText();
// The documents' text, each document present at the address of its kind.
[[nodiscard]] QByteArray documentsText(const ExampleDocuments &at);
// The users' text, with the e-mail address and customer number of the two
// configured demonstration log-ins put in.
[[nodiscard]] QByteArray usersText(const QString &firstEmail, const QString &firstCustomerNumber,
                                   const QString &secondEmail, const QString &secondCustomerNumber);
[[nodiscard]] FakeUser userFromMap(const JsonObject &map);

// The access identifier every sample user logs in with.
[[nodiscard]] QString sampleAccessIdentifier();

} // namespace kestrio::demo_sample
